/*
 * Lets the keyboard press and choose controls under the same limits as a finger, and marks the
 * focused one. The free functions test a control by a raycast at its centre, press it, or pick the
 * next target in a direction. FocusRing keeps one ring per target in `marks`, switches them on and
 * off as the focus moves, and remembers across frames whether the keyboard is in use. Tracking a
 * key does not show a ring by itself; that takes a call to Show.
 */
#include "shell/key_focus.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace {
// How far the ring stands out around its object, and how thick it is (canvas units).
constexpr float kRingMargin = 10;
constexpr float kRingThickness = 9;

// An object counts as lying under itself, so a hit on the control's own image passes as well as
// one on a label inside it.
bool IsAbove(SceneObject* object, SceneObject* ancestor) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

bool ReachableByTap(Engine& engine, Selectable* control) {
    if (!control || !control->interactable || !control->isActiveAndEnabled()) return false;
    RectTransform* rect = control->gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    Graphic* hit = RaycastTopmost(engine, rect->WorldRect().Center());
    return hit && IsAbove(hit->gameObject(), control->gameObject());
}

bool PressLikeTap(Engine& engine, Selectable* control) {
    if (!ReachableByTap(engine, control)) return false;
    // Any other kind of control is refused, even when a tap would reach it.
    if (auto* button = dynamic_cast<Button*>(control)) button->onClick.Invoke();
    else if (auto* toggle = dynamic_cast<Toggle*>(control)) toggle->SetIsOn(!toggle->isOn());
    else return false;
    return true;
}

// The cost is the distance along the direction plus twice the distance off it. Going right from
// (0, 0), a target at (100, 50) costs 100 + 2 * 50 = 200 and one at (180, 0) costs 180, so the
// farther one in the same row wins. A `from` that is out of range or null comes back unchanged.
int NeighbourTowards(const std::vector<SceneObject*>& targets, int from, float dx, float dy) {
    if (from < 0 || from >= static_cast<int>(targets.size()) || !targets[static_cast<size_t>(from)]) return from;
    auto centre = [](SceneObject* o) {
        RectTransform* rect = o ? o->GetComponent<RectTransform>() : nullptr;
        return rect ? rect->WorldRect().Center() : Vec2{};
    };
    const Vec2 start = centre(targets[static_cast<size_t>(from)]);
    int best = from;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (static_cast<int>(i) == from || !targets[i] || !targets[i]->activeInHierarchy()) continue;
        const Vec2 c = centre(targets[i]);
        const float along = (c.x - start.x) * dx + (c.y - start.y) * dy;
        // Leaves out what lies behind or level with the start, such as the rest of a column when
        // moving sideways.
        if (along <= 1) continue;
        const float sideways = std::fabs((c.x - start.x) * dy - (c.y - start.y) * dx);
        const float cost = along + 2 * sideways;
        // Strictly less, so of two equal costs the earlier target is kept.
        if (cost < bestCost) bestCost = cost, best = static_cast<int>(i);
    }
    return best;
}

void FocusRing::Show(SceneObject* target) {
    if (!target) return Hide();
    // Asking for the ring that is already up changes nothing, but a ring that no longer exists is
    // made anew.
    if (shownTarget.Get() == target && shown.Get()) return;
    Hide();
    SceneObject* ring = nullptr;
    // No early exit: if a target's old ring is gone and a new mark was added after it, the later
    // one is found.
    for (Mark& mark : marks)
        if (mark.target.Get() == target) ring = mark.ring.Get();
    if (!ring) {
        ring = MakeMark(MarkedPart(target));
        marks.push_back({target, ring});
    }
    ring->SetActive(true);
    shown = ring;
    shownTarget = target;
}

bool FocusRing::IsCatcher(SceneObject* target) {
    RectTransform* rect = target->GetComponent<RectTransform>();
    if (!rect) return false;
    const CanvasRect area = CanvasArea::Of(target->GetEngine()).visible;
    const CanvasRect own = rect->WorldRect();
    return own.width >= area.width * 0.9f && own.height >= area.height * 0.9f && MarkedPart(target) == target;
}

// Only a target covering at least 90% of the visible area both ways is replaced, by its first
// active child narrower than 90%. On an area 1000 wide, a 950 wide catcher with an 800 wide card
// is marked round the card.
SceneObject* FocusRing::MarkedPart(SceneObject* target) {
    RectTransform* rect = target->GetComponent<RectTransform>();
    if (!rect) return target;
    const CanvasRect area = CanvasArea::Of(target->GetEngine()).visible;
    const CanvasRect own = rect->WorldRect();
    if (own.width < area.width * 0.9f || own.height < area.height * 0.9f) return target;
    for (SceneObject* child : target->Children())
        if (RectTransform* part = child->GetComponent<RectTransform>(); part && child->activeSelf() &&
                                                                        part->WorldRect().width < area.width * 0.9f)
            return child;
    return target;
}

SceneObject* FocusRing::MakeMark(SceneObject* around) {
    SceneObject* ring = CreateUIObject("KeyFocus", around);
    // The negative margin makes the ring reach 10 units beyond the object on each side.
    Fill(ring, -kRingMargin);
    const CanvasRect rect = Rect(around)->WorldRect();
    // Nearly square counts as round: 120 by 130 differs by 10, under the limit of 12, while 340 by
    // 130 gets the frame.
    const bool round = rect.width > 0 && rect.height > 0 && std::fabs(rect.width - rect.height) < 0.1f * rect.width;
    if (round) {
        AddImage(ring, Sprite{SpriteShape::Ring, kRingThickness}, palette::accent)->raycastTarget = false;
        return ring;
    }
    // Four bars along the edges: a ring stretched round a wide card would cut through its words.
    const struct {
        const char* name;
        Vec2 min, max, pivot;
        bool across;
    } edges[] = {{"Top", {0, 1}, {1, 1}, {0.5f, 1}, true},
                 {"Bottom", {0, 0}, {1, 0}, {0.5f, 0}, true},
                 {"Left", {0, 0}, {0, 1}, {0, 0.5f}, false},
                 {"Right", {1, 0}, {1, 1}, {1, 0.5f}, false}};
    // Each bar is stretched along its edge by its anchors, so its size adds 0 that way and 9
    // across. The pivot on the edge makes it grow inwards, leaving 1 unit between bar and object.
    for (const auto& edge : edges) {
        SceneObject* bar = CreateUIObject(edge.name, ring);
        Rect(bar)->SetAnchors(edge.min, edge.max)->SetPivot(edge.pivot);
        Rect(bar)->anchoredPosition = Vec2{};
        Rect(bar)->sizeDelta = edge.across ? Vec2{0, kRingThickness} : Vec2{kRingThickness, 0};
        AddImage(bar, Sprite{}, palette::accent)->raycastTarget = false;
    }
    return ring;
}

void FocusRing::Hide() {
    if (SceneObject* ring = shown.Get()) ring->SetActive(false);
    shown = nullptr;
    shownTarget = nullptr;
}

SceneObject* FocusRing::Target() const { return shown.Get() ? shownTarget.Get() : nullptr; }

// Keys are read after the pointer, so a frame with both leaves the keyboard in use, though the
// ring has been hidden. With no input the last answer stands.
bool FocusRing::TrackInput(Engine& engine) {
    const Input& input = engine.input;
    if (input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1)) {
        inUse = false;
        Hide();
    }
    // The back key closes and goes home; it is no sign of play by keyboard.
    for (int k = 0; k < kKeyCodeCount; ++k)
        if (input.keyDown[k] && static_cast<KeyCode>(k) != KeyCode::Escape) inUse = true;
    return inUse;
}

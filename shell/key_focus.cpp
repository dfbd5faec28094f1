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

bool IsAbove(SceneObject* object, SceneObject* ancestor) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

bool ReachableByTap(Engine& engine, Button* button) {
    if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
    RectTransform* rect = button->gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    Graphic* hit = RaycastTopmost(engine, rect->WorldRect().Center());
    return hit && IsAbove(hit->gameObject(), button->gameObject());
}

bool PressLikeTap(Engine& engine, Button* button) {
    if (!ReachableByTap(engine, button)) return false;
    button->onClick.Invoke();
    return true;
}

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
        if (along <= 1) continue;
        const float sideways = std::fabs((c.x - start.x) * dy - (c.y - start.y) * dx);
        const float cost = along + 2 * sideways;
        if (cost < bestCost) bestCost = cost, best = static_cast<int>(i);
    }
    return best;
}

void FocusRing::Show(SceneObject* target) {
    if (!target) return Hide();
    if (shownTarget.Get() == target && shown.Get()) return;
    Hide();
    SceneObject* ring = nullptr;
    for (Mark& mark : marks)
        if (mark.target.Get() == target) ring = mark.ring.Get();
    if (!ring) {
        ring = CreateUIObject("KeyFocus", target);
        Fill(ring, -kRingMargin);
        AddImage(ring, Sprite{SpriteShape::Ring, kRingThickness}, palette::accent)->raycastTarget = false;
        marks.push_back({target, ring});
    }
    ring->SetActive(true);
    shown = ring;
    shownTarget = target;
}

void FocusRing::Hide() {
    if (SceneObject* ring = shown.Get()) ring->SetActive(false);
    shown = nullptr;
    shownTarget = nullptr;
}

SceneObject* FocusRing::Target() const { return shown.Get() ? shownTarget.Get() : nullptr; }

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

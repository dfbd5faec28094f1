#include "shell/key_navigation.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

using namespace platform;

namespace {

CanvasRect RectOf(const Selectable* control) {
    const RectTransform* rect = control->gameObject()->GetComponent<RectTransform>();
    return rect ? rect->WorldRect() : CanvasRect{};
}

// The game's own keyboard play that takes the keys now, if any.
KeyboardPlay* PlayingBoard(Engine& engine) {
    for (KeyboardPlay* play : engine.FindObjectsOfType<KeyboardPlay>())
        if (play->isActiveAndEnabled() && play->TakesKeys()) return play;
    return nullptr;
}

}  // namespace

std::vector<Selectable*> KeyNavigation::Reachable(Engine& engine) {
    const std::vector<KeyboardPlay*> boards = engine.FindObjectsOfType<KeyboardPlay>();
    auto ownedByABoard = [&boards](const Selectable* control) {
        return std::any_of(boards.begin(), boards.end(), [control](const KeyboardPlay* board) { return board->Owns(control); });
    };
    std::vector<Selectable*> controls;
    for (Selectable* control : engine.FindObjectsOfType<Selectable>())
        if ((dynamic_cast<Button*>(control) || dynamic_cast<Toggle*>(control)) && !ownedByABoard(control) &&
            !FocusRing::IsCatcher(control->gameObject()) && ReachableByTap(engine, control))
            controls.push_back(control);
    // Reading order: from the top (canvas y grows upwards), a row being the controls whose middles lie
    // within half the height of its first; left to right within a row.
    std::stable_sort(controls.begin(), controls.end(),
                     [](Selectable* a, Selectable* b) { return RectOf(a).Center().y > RectOf(b).Center().y; });
    std::vector<Selectable*> ordered;
    for (size_t start = 0; start < controls.size();) {
        const CanvasRect first = RectOf(controls[start]);
        size_t end = start + 1;
        while (end < controls.size() && first.Center().y - RectOf(controls[end]).Center().y <
                                            std::min(first.height, RectOf(controls[end]).height) / 2)
            ++end;
        std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(start), controls.begin() + static_cast<std::ptrdiff_t>(end),
                         [](Selectable* a, Selectable* b) { return RectOf(a).Center().x < RectOf(b).Center().x; });
        ordered.insert(ordered.end(), controls.begin() + static_cast<std::ptrdiff_t>(start),
                       controls.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return ordered;
}

bool KeyNavigation::HoldsKeys(Engine& engine) {
    for (KeyNavigation* navigation : engine.FindObjectsOfType<KeyNavigation>())
        if (navigation->Focused() && navigation->shownSinceFrame < engine.time.frameCount()) return true;
    return false;
}

void KeyNavigation::Release() {
    ring.Hide();
    focused = nullptr;
}

void KeyNavigation::Update() {
    Engine& engine = GetEngine();
    if (!ring.TrackInput(engine)) return Release();
    const Input& input = engine.input;
    const KeyboardPlay* board = PlayingBoard(engine);
    if (board && !board->SharesTab()) return Release();
    const std::vector<Selectable*> controls = Reachable(engine);
    std::vector<Handle<Selectable>> before(controls.begin(), controls.end());
    std::swap(before, lastReachable);
    const int count = static_cast<int>(controls.size());
    const auto found = std::find(controls.begin(), controls.end(), focused.Get());
    int at = found == controls.end() || !ring.Target() ? -1 : static_cast<int>(found - controls.begin());
    const bool tab = input.GetKeyDown(KeyCode::Tab), backTab = input.GetKeyDown(KeyCode::ShiftTab);
    if (count == 0 || (board && at < 0 && !tab && !backTab)) return Release();  // the board plays
    if (board && ((tab && at == count - 1) || (backTab && at == 0))) return Release();  // back to the board

    auto isNew = [&before](Selectable* control) {
        return std::none_of(before.begin(), before.end(), [control](const Handle<Selectable>& old) { return old.Get() == control; });
    };
    const auto fresh = std::find_if(controls.begin(), controls.end(), isNew);
    // A panel or dialog that came up takes the focus, even where what it left uncovered still holds it.
    if (at >= 0 && !before.empty() && fresh != controls.end() && !isNew(controls[static_cast<size_t>(at)]) && !tab && !backTab)
        at = -1;
    if (at < 0) {
        // The first key, Tab away from the board, the focused control out of reach or a panel come up:
        // back on the control that opened a panel now closed, else on the first control that came
        // into reach (the panel just opened), else at the top (the end for Shift+Tab). Nothing
        // unseen is pressed.
        const int kept = found == controls.end() || fresh != controls.end() ? -1 : static_cast<int>(found - controls.begin());
        const auto opener = std::find(controls.begin(), controls.end(), pressed.Get());
        if (kept >= 0 && !board) at = kept;
        else if (!tab && !backTab && opener != controls.end() && isNew(*opener)) at = static_cast<int>(opener - controls.begin());
        else if (backTab) at = count - 1;
        else at = tab || fresh == controls.end() ? 0 : static_cast<int>(fresh - controls.begin());
    } else {
        std::vector<SceneObject*> objects;
        for (Selectable* control : controls) objects.push_back(control->gameObject());
        if (tab) at = (at + 1) % count;
        if (backTab) at = (at + count - 1) % count;
        if (input.GetKeyDown(KeyCode::Left)) at = NeighbourTowards(objects, at, -1, 0);
        if (input.GetKeyDown(KeyCode::Right)) at = NeighbourTowards(objects, at, 1, 0);
        if (input.GetKeyDown(KeyCode::Up)) at = NeighbourTowards(objects, at, 0, 1);
        if (input.GetKeyDown(KeyCode::Down)) at = NeighbourTowards(objects, at, 0, -1);
        if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) {
            focused = controls[static_cast<size_t>(at)];
            const bool inOpenedPanel = pressed.Get() && !ReachableByTap(engine, pressed.Get());
            PressLikeTap(engine, controls[static_cast<size_t>(at)]);
            // The press may have opened a panel over the control or closed the screen it was on; the next
            // frame finds the focus. A press inside a panel keeps the control that opened the panel.
            if (!ReachableByTap(engine, focused.Get())) {
                if (!inOpenedPanel) pressed = focused;
                return ring.Hide();
            }
        }
    }
    focused = controls[static_cast<size_t>(at)];
    if (!ring.Target()) shownSinceFrame = engine.time.frameCount();
    ring.Show(focused->gameObject());
}

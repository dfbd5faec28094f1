/*
 * Turns the pointer's frame-by-frame state into calls on one control. A press picks the control
 * and the scroll view found by climbing from the topmost graphic; later frames go to that control
 * wherever the pointer is, until a release, a block, or the scroll view taking the drag over. Both
 * are kept in handles and fetched with Get() where they are used.
 */
#include "platform/ui/ui_events.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace platform {

namespace {
// Beyond this distance (canvas units) a press inside a scroll view becomes a drag of it.
constexpr float dragThreshold = 24;

// Starts at the graphic's own object and climbs, passing over components that are not active and
// enabled; a null graphic gives null.
template <typename T>
T* NearestAbove(Graphic* g) {
    for (SceneObject* o = g ? g->gameObject() : nullptr; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && typed->isActiveAndEnabled()) return typed;
    return nullptr;
}

Selectable* ControlAt(Engine& engine, Vec2 point) {
    return NearestAbove<Selectable>(RaycastTopmost(engine, point));
}

// Whether `inner` lies inside `outer` (a button in a scroll view).
bool Holds(const Selectable& outer, const Selectable& inner) {
    for (SceneObject* o = inner.gameObject()->Parent(); o; o = o->Parent())
        if (o == outer.gameObject()) return true;
    return false;
}

// A pressed control is drawn a little smaller: a release inside the rectangle it has at rest is
// still over it.
bool OverAtRest(Selectable& control, Vec2 point) {
    auto* rect = dynamic_cast<RectTransform*>(control.transform());
    if (!rect || rect->pressScale <= 0 || rect->pressScale >= 1) return false;
    CanvasRect drawn = rect->WorldRect();
    const Vec2 centre = drawn.Center();
    // Undoes the press scale about the drawn centre: 270 wide at a scale of 0.9 is 300 at rest.
    const float grow = 1 / rect->pressScale;
    return CanvasRect{centre.x - drawn.width * grow / 2, centre.y - drawn.height * grow / 2, drawn.width * grow,
                      drawn.height * grow}
        .Contains(point);
}
}  // namespace

void UiEvents::Process(Engine& engine, bool down, bool held, bool up, Vec2 point) {
    if (blocked) {
        // Cancelled, not released, so a press held when the block begins does not click.
        if (Selectable* s = pressed.Get()) s->OnPressCancelled();
        pressed = nullptr;
        scroll = nullptr;
        return;
    }
    if (down) {
        Graphic* hit = RaycastTopmost(engine, point);
        Selectable* control = NearestAbove<Selectable>(hit);
        // A control that is not interactable still uses up the press: no control further up the
        // tree is tried in its place.
        pressed = control && control->interactable ? control : nullptr;
        scroll = NearestAbove<ScrollRect>(hit);
        pressPoint = point;
        dragging = false;
        if (Selectable* s = pressed.Get()) s->OnPointerDown(point);
    }
    if (held && !down) {
        // A slider keeps its own drag. With no control pressed the cast gives null too, so a drag
        // may also start between the rows.
        if (!dragging && scroll && (point - pressPoint).Length() > dragThreshold &&
            dynamic_cast<Slider*>(pressed.Get()) == nullptr) {
            dragging = true;
            if (Selectable* s = pressed.Get(); s && s != scroll.Get()) s->OnPressCancelled();
            pressed = scroll.Get();
            // Replays the press at its first point, so the distance moved before the threshold is
            // scrolled too.
            pressed->OnPointerDown(pressPoint);
        }
        if (Selectable* s = pressed.Get()) s->OnDrag(point);
    }
    if (up) {
        if (Selectable* s = pressed.Get()) {
            Selectable* at = ControlAt(engine, point);
            // An unrelated control on top at the release point refuses the click; with none there,
            // or one that contains this one, the resting rectangle decides.
            s->OnPointerUp(point, at == s || ((!at || Holds(*at, *s)) && OverAtRest(*s, point)));
        }
        pressed = nullptr;
        scroll = nullptr;
        dragging = false;
    }
}

}  // namespace platform

/*
 * Keeps the engine's list of live canvases and walks their object trees, either to paint them or
 * to find the graphic under a point. Both uses go through Walk over the same sorted canvases, so
 * whatever is painted later also wins the press. Scroll viewports limit both in the same way.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/scroll_view.h"

namespace platform {

void Canvas::OnEnable() {
    std::vector<Canvas*>& live = GetEngine().Extension<CanvasList>().live;
    // A canvas listed twice would be painted twice, so it joins only when absent.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}
void Canvas::OnDisable() { std::erase(GetEngine().Extension<CanvasList>().live, this); }
// Keeps a dangling pointer out of the list; erasing a canvas that already left does nothing.
void Canvas::OnDestroy() { OnDisable(); }

std::vector<Canvas*> SortedCanvases(Engine& engine) {
    std::vector<Canvas*> canvases = engine.Extension<CanvasList>().live;
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort is not stable, so canvases of equal order need this tie-break to keep the same
        // order in every frame.
        return a->CreationOrder() < b->CreationOrder();
    });
    return canvases;
}

namespace {

template <typename Visit, typename Clip>
void Walk(SceneObject* object, Visit&& visit, Clip&& clip) {
    // An inactive object hides its whole subtree.
    if (!object->activeSelf()) return;
    for (auto& component : object->Components())
        if (auto* g = dynamic_cast<Graphic*>(component.get()); g && g->enabled()) visit(g);
    // The object's own graphics were visited above, so the viewport clips only its children, and
    // the pop after them restores the clip for later siblings.
    ScrollRect* scroll = object->GetComponent<ScrollRect>();
    bool clipped = scroll && scroll->enabled();
    if (clipped) clip(true, scroll->ViewportRect());
    for (SceneObject* child : object->Children()) Walk(child, visit, clip);
    if (clipped) clip(false, CanvasRect{});
}

}  // namespace

CanvasArea& CanvasArea::Of(Engine& engine) { return engine.Extension<CanvasArea>(); }

void PaintCanvases(Engine& engine, UiPainter& painter) {
    for (Canvas* canvas : SortedCanvases(engine)) {
        Walk(
            canvas->gameObject(),
            [&](Graphic* g) {
                if (RectTransform* rt = g->rectTransform()) g->Paint(painter, rt->WorldRect(), 1.0f);
            },
            [&](bool push, const CanvasRect& rect) {
                if (push) painter.PushClip(rect);
                else painter.PopClip();
            });
    }
}

Graphic* RaycastTopmost(Engine& engine, Vec2 point) {
    Graphic* hit = nullptr;
    if (!CanvasArea::Of(engine).visible.Contains(point)) return hit;
    std::vector<CanvasRect> clips;
    for (Canvas* canvas : SortedCanvases(engine)) {
        Walk(
            canvas->gameObject(),
            [&](Graphic* g) {
                // clips holds the viewports of all enclosing scroll views, and with nested ones
                // the point must lie inside each.
                if (!g->raycastTarget) return;
                for (const CanvasRect& c : clips)
                    if (!c.Contains(point)) return;
                RectTransform* rt = g->rectTransform();
                // Later hits overwrite earlier ones: between canvases of order 0 and 5, the
                // graphic on 5 is returned.
                if (rt && rt->WorldRect().Contains(point)) hit = g;
            },
            [&](bool push, const CanvasRect& rect) {
                if (push) clips.push_back(rect);
                else clips.pop_back();
            });
    }
    return hit;
}

}  // namespace platform

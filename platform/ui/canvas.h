#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Engine;

// The root of an interface tree. Its rectangle is the visible area: the 1080 x 1920 reference canvas,
// centred, extended to the window's real edges. Canvases draw in order of sortingOrder, then of creation.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    static constexpr float width = 1080.0f;
    static constexpr float height = 1920.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The canvases that are enabled and active, kept as they join and leave (one per engine), so the
// frame's painting and every press find them without searching the scene.
struct CanvasList {
    std::vector<Canvas*> live;
};

// The live canvases in drawing order: by sortingOrder, then by creation.
std::vector<Canvas*> SortedCanvases(Engine& engine);

// The part of the canvas that the window shows, kept per engine by whoever owns the window (the
// reference canvas when there is none). Top-level interface objects lay out inside it, and presses
// outside it reach nothing.
struct CanvasArea {
    CanvasRect visible{0, 0, Canvas::width, Canvas::height};
    static CanvasArea& Of(Engine& engine);
};

// What the interface needs of the drawing backend, so that layout and input run without a window.
class UiPainter {
public:
    virtual ~UiPainter() = default;
    virtual void DrawImage(const Image& image, const CanvasRect& rect, Color color) = 0;
    virtual void DrawText(const Text& text, const CanvasRect& rect, Color color) = 0;
    virtual void PushClip(const CanvasRect& rect) = 0;
    virtual void PopClip() = 0;
    // Filled triangles in canvas units (three points a triangle), each point with its colour.
    virtual void DrawTriangles(const Vec2* /*points*/, const Color* /*colors*/, int /*count*/) {}
};

// Draws every active canvas and its graphics in hierarchy order.
void PaintCanvases(Engine& engine, UiPainter& painter);

// The topmost raycast-target graphic under a canvas point, or null.
Graphic* RaycastTopmost(Engine& engine, Vec2 canvasPoint);

}  // namespace platform

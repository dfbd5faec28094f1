#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/ui/graphics.h"

namespace platform {

class Engine;

// The root of an interface tree: its rectangle is the whole 1080 x 1920 reference canvas.
// Canvases draw in order of sortingOrder, then of creation.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    static constexpr float width = 1080.0f;
    static constexpr float height = 1920.0f;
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

#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/picture.h"
#include "platform/ui/canvas.h"

namespace platform {

// Draws the interface through the SDL renderer: canvas units to window pixels, text at the pixel size
// it is shown at (cached by the renderer's text cache).
class DrawService : public Picture::Target {
public:
    explicit DrawService(Renderer& renderer) : renderer(renderer) {}

    void DrawImage(const Image& image, const CanvasRect& rect, Color color) override;
    void DrawText(const Text& text, const CanvasRect& rect, Color color) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;
    void SetHidden(std::optional<CanvasRect> rect) override;
    void DrawTriangles(const Vec2* points, const Color* colors, int count) override;

private:
    SDL_FRect ToPixels(const CanvasRect& rect) const;
    Renderer& renderer;
    std::vector<SDL_FRect> clips;
    std::vector<SDL_Vertex> triangles;
};

}  // namespace platform

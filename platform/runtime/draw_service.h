#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/picture.h"
#include "platform/ui/canvas.h"

namespace platform {

// Plays a picture through the SDL renderer: canvas units to window pixels, text at the pixel size it is
// shown at (cached by the renderer's text cache).
class DrawService : public Picture::Target {
public:
    explicit DrawService(Renderer& renderer) : renderer(renderer) {}

    void DrawImage(const ImageLook& image, const CanvasRect& rect, Color color) override;
    void DrawText(const TextSnapshot& text, const CanvasRect& rect, Color color) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;
    void SetHidden(std::optional<CanvasRect> rect) override;
    void DrawTriangles(const Vec2* points, const Color* colors, int count) override;
    PixelBox ImageBounds(const ImageLook& image, const CanvasRect& rect) override;
    PixelBox TextBounds(const TextSnapshot& text, const CanvasRect& rect) override;
    PixelBox TriangleBounds(const Vec2* points, int count) override;
    PixelBox ClipBounds(const CanvasRect& rect) override;

private:
    struct PlacedImage {
        Sprite sprite;
        SDL_FRect pixels;
        float rotation;
    };
    struct PlacedText {
        const TextTexture* texture;
        SDL_FRect pixels;
    };
    PlacedImage Place(const ImageLook& image, const CanvasRect& rect) const;
    std::optional<PlacedText> Place(const TextSnapshot& text, const CanvasRect& rect);
    // The pixel size for a text the player asked to be `larger`: the largest up to that which its room
    // (pixels before the object's scale) holds, never below the request's own; none while the words
    // that would tell are not made yet.
    std::optional<int> LargerSize(TextRequest request, float larger, Vec2 room);
    SDL_FRect ToPixels(const CanvasRect& rect) const;
    Renderer& renderer;
    std::vector<SDL_FRect> clips;
    std::vector<SDL_Vertex> triangles;
};

}  // namespace platform

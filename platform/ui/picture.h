#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform {

// A frame's interface drawing kept as a list before it reaches the renderer: its signature tells an
// unchanged picture from a new one, and opaque drawing hides what lies beneath it, so that is skipped
// (whole draws) or left out of solid fills (the part under the topmost opaque cover).
class Picture : public UiPainter {
public:
    // What the painter a picture is played into can do beyond the interface calls.
    class Target : public UiPainter {
    public:
        // Pixels of this canvas rectangle will be covered by later opaque drawing; none lifts it.
        virtual void SetHidden(std::optional<CanvasRect> rect) = 0;
    };

    void Clear();
    void DrawImage(const Image& image, const CanvasRect& rect, Color color) override;
    void DrawText(const Text& text, const CanvasRect& rect, Color color) override;
    void PushClip(const CanvasRect& rect) override;
    void PopClip() override;
    void DrawTriangles(const Vec2* points, const Color* colors, int count) override;

    // Stays the same while every draw shows the same thing at the same place in the same colour.
    uint64_t Signature() const;
    // Marks what later opaque drawing hides. pixelsPerUnit sizes the soft edges of shadows.
    void FindHidden(float pixelsPerUnit);
    void PlayInto(Target& target) const;

    // For tests and measures: draws left out whole, of all draws.
    size_t SkippedCount() const;
    size_t DrawCount() const;

private:
    enum class Kind { Image, Text, PushClip, PopClip, Triangles };
    struct Command {
        Kind kind;
        const Graphic* graphic = nullptr;
        CanvasRect rect;
        Color color;
        bool skip = false;
        std::optional<CanvasRect> hidden;
        size_t first = 0;  // triangles: where their points start, and how many
        int count = 0;
    };
    std::vector<Command> commands;
    std::vector<Vec2> points;
    std::vector<Color> colors;
};

// True where a canvas rectangle holds the other whole.
bool Encloses(const CanvasRect& outer, const CanvasRect& inner);
// The overlap of two rectangles; zero size where they do not meet.
CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b);

}  // namespace platform

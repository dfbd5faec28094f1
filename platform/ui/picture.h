#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/frame_diff.h"
#include "platform/ui/canvas.h"

namespace platform {

// A text as a picture keeps it: its look and the scale of its object, since words are laid out at the
// object's own size and scaled with it; and how much larger the player asked it to be, which it is drawn
// at as far as its rectangle holds it (never smaller than its own size).
struct TextSnapshot {
    TextLook look;
    Vec2 scale{1, 1};
    float larger = 1;

    bool operator==(const TextSnapshot&) const = default;
};

// A frame's interface drawing kept as a list before it reaches the renderer. Each draw keeps a copy of
// what decides its pixels, so a kept picture can be played again whatever became of the scene since.
// Its signature tells an unchanged picture from a new one, and opaque drawing hides what lies beneath
// it, so that is skipped (whole draws) or left out of solid fills (the part under the topmost opaque cover).
class Picture : public UiPainter {
public:
    // What a picture is played into.
    class Target {
    public:
        virtual ~Target() = default;
        virtual void DrawImage(const ImageLook& image, const CanvasRect& rect, Color color) = 0;
        virtual void DrawText(const TextSnapshot& text, const CanvasRect& rect, Color color) = 0;
        virtual void PushClip(const CanvasRect& rect) = 0;
        virtual void PopClip() = 0;
        virtual void DrawTriangles(const Vec2* points, const Color* colors, int count) = 0;
        // Pixels of this canvas rectangle will be covered by later opaque drawing; none lifts it.
        virtual void SetHidden(std::optional<CanvasRect> rect) = 0;
        // Every window pixel the draw may touch, and the pixels a clip rectangle lets through.
        virtual PixelBox ImageBounds(const ImageLook& image, const CanvasRect& rect) = 0;
        virtual PixelBox TextBounds(const TextSnapshot& text, const CanvasRect& rect) = 0;
        virtual PixelBox TriangleBounds(const Vec2* points, int count) = 0;
        virtual PixelBox ClipBounds(const CanvasRect& rect) = 0;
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
    // After FindHidden: adds one mark per draw that reaches the window, in drawing order, with where
    // the target puts its pixels, for telling which parts of the window a new frame changes.
    void Mark(Target& target, std::vector<DrawMark>& marks);
    // Plays every draw; given an area (after Mark), only the draws that reach into it.
    void PlayInto(Target& target, const PixelBox* area = nullptr) const;
    // After Mark: plays the draws that reach into none of these areas, the ones a frame drawn area by
    // area leaves on the window as they were (into a target that only notes what they use).
    void PlayOutside(Target& target, const std::vector<PixelBox>& areas) const;

    // For tests and measures: draws left out whole, of all draws.
    size_t SkippedCount() const;
    size_t DrawCount() const;

private:
    enum class Kind { Image, Text, PushClip, PopClip, Triangles };
    struct Command {
        Kind kind;
        CanvasRect rect;
        Color color;
        size_t first = 0;  // images and texts: their snapshot; triangles: where their points start, and how many
        int count = 0;
        bool skip = false;
        std::optional<CanvasRect> hidden;
        std::optional<CanvasRect> clip;  // the clip in force (FindHidden)
        PixelBox box;                    // the pixels it may touch (Mark)
    };
    const ImageLook& ImageOf(const Command& c) const { return images[c.first]; }
    const TextSnapshot& TextOf(const Command& c) const { return texts[c.first]; }
    uint64_t KeyOf(const Command& c) const;
    template <typename Hasher>
    void HashShown(Hasher& h, const Command& c) const;
    std::vector<Command> commands;
    std::vector<Vec2> points;
    std::vector<Color> colors;
    // Snapshots, kept with their storage between frames: the first imageCount and textCount are this
    // picture's.
    std::vector<ImageLook> images;
    std::vector<TextSnapshot> texts;
    size_t imageCount = 0, textCount = 0;
};

// True where a canvas rectangle holds the other whole.
bool Encloses(const CanvasRect& outer, const CanvasRect& inner);
// The overlap of two rectangles; zero size where they do not meet.
CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b);

}  // namespace platform

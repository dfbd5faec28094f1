/*
 * Records a frame's interface drawing as a list of commands and works out which of them a target
 * needs to draw. Recording appends commands whose first indexes the snapshot or point vectors, so
 * a command means nothing without its own picture. FindHidden walks the list forwards to settle
 * clips and backwards to gather covers, Mark turns what is left into pixel boxes and keys, and the
 * play methods replay the list. The order is Clear, record, FindHidden, Mark, then play by area:
 * Mark reads skip, hidden and clip, and playing by area reads box.
 */
#include "platform/ui/picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/accessibility.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_raster.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// FNV-1a over the bytes of what a draw shows.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashing works on bytes, and -0 and +0 differ in theirs; adding +0 turns both into +0.
    void Float(float f) {
        f += 0.0f;  // -0 and 0 draw alike
        Bytes(&f, sizeof f);
    }
    void Int(int64_t i) { Bytes(&i, sizeof i); }
    void String(std::string_view s) {
        // The length goes first so that neighbouring strings cannot trade characters: "ab" then
        // "c" feeds other bytes than "a" then "bc".
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Rect(const CanvasRect& r) { Value(r); }
    // Any value a draw keeps; plain structs field by field, whatever fields they have.
    template <typename T>
    void Value(const T& v) {
        // A type without a branch of its own is taken apart by ForEachField, and each field comes
        // back here until it reaches one that has.
        if constexpr (std::is_same_v<T, float>) Float(v);
        else if constexpr (std::is_enum_v<T>) Int(static_cast<int64_t>(v));
        else if constexpr (std::is_integral_v<T>) Int(static_cast<int64_t>(v));
        else if constexpr (std::is_same_v<T, std::string>) String(v);
        else if constexpr (std::is_same_v<T, Vec2>) Float(v.x), Float(v.y);
        else if constexpr (std::is_same_v<T, Color>) Float(v.r), Float(v.g), Float(v.b), Float(v.a);
        else ForEachField(v, [&](const auto& field) { Value(field); });
    }
};

// A cover of 60 by 60 is just kept, while a strip of 100 by 30 has an area of 3000 and is dropped.
constexpr float kSmallestCover = 60.0f * 60.0f;  // canvas units squared

// Products of several alphas can fall a hair short of 1; 0.999 is still 254.7 of 255 levels, which
// rounds to full.
bool Opaque(float alpha) { return alpha >= 0.999f; }
// Panels and cards are white at 96%: what shows through them of a soft 25% shadow is under one level of
// 255, so such faces hide the shadows beneath them, though nothing else.
constexpr float kHidesShadows = 0.95f;

// A rectangle painted solid by a later draw. Its alpha decides what it hides: from 0.999 up any
// image or text, from 0.95 up to there only shadows.
struct Cover {
    CanvasRect rect;
    float alpha;
};

// Negative insets grow the rectangle, as BoundsOf uses it: {0, 0, 100, 50} with -10 on both axes
// gives {-10, -10, 120, 70}. Too large an inset ends at size 0, never below.
CanvasRect Inset(const CanvasRect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, std::max(0.0f, r.width - 2 * dx), std::max(0.0f, r.height - 2 * dy)};
}

float Area(const CanvasRect& r) { return r.width * r.height; }

// The parts of an image that paint every pixel opaque: none for pictures, turned or partly filled
// images; for rounded shapes the arms between the corners.
std::vector<CanvasRect> CoversOf(const ImageLook& image, const CanvasRect& rect, const Color& color) {
    std::vector<CanvasRect> covers;
    if (color.a < kHidesShadows || !image.sprite.imagePath.empty() || image.rotation != 0.0f || image.preserveAspect) return covers;
    if (image.type == ImageType::Filled && image.fillAmount < 1.0f) return covers;
    switch (image.sprite.shape) {
        case SpriteShape::Square: covers.push_back(rect); break;
        case SpriteShape::RoundedRect: {
            // The radius is held to half the shorter side, plus one unit to clear the curve's
            // edge. For 200 by 100 with radius 20, r is 21 and the two arms are 158 by 100 and 200
            // by 58. With radius 80, r is 51 and the second arm shrinks to height 0, which
            // FindHidden drops as too small.
            float r = std::min(image.cornerRadius, std::min(rect.width, rect.height) / 2) + 1;
            covers.push_back(Inset(rect, r, 0));
            covers.push_back(Inset(rect, 0, r));
            break;
        }
        case SpriteShape::Circle: {
            // Well inside the inscribed square (0.707), so its corners stay clear of the soft edge
            // even on a small window.
            float side = std::min(rect.width, rect.height) * 0.64f;
            // For a diameter of 100 the side is 64, so its corners lie about 45.3 from the centre,
            // inside the radius of 50.
            covers.push_back({rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side});
            break;
        }
        // A shape without a case, Shadow included, claims no cover, so a new shape hides nothing
        // until its solid part is described here.
        default: break;
    }
    return covers;
}

// Where a draw may put pixels.
CanvasRect BoundsOf(const TextSnapshot& text, const CanvasRect& rect) {
    // Bounds that are too wide only miss a chance to skip, while too narrow ones would drop
    // visible pixels. A font size of 48 enlarged by 1.25 gives 60 units on every side.
    const float margin = text.look.fontSize * text.larger;
    return Inset(rect, -margin, -margin);
}

CanvasRect BoundsOf(const ImageLook& image, const CanvasRect& rect, float pixelsPerUnit) {
    float grow = 0;
    // ShadowBlur is asked in pixels, so its result, with two pixels to spare, is divided back into
    // canvas units. The lower limit keeps a zero pixelsPerUnit from dividing by zero.
    if (image.sprite.shape == SpriteShape::Shadow) grow = (ShadowBlur(image.cornerRadius * pixelsPerUnit) + 2) / std::max(pixelsPerUnit, 1e-3f);
    // A square of 100 turned about its centre reaches at most 70.7 from it; the grown bounds reach
    // 100.
    if (image.rotation != 0.0f) grow += std::max(rect.width, rect.height) * 0.5f;
    return Inset(rect, -grow, -grow);
}

// Two covers that share their full edge and overlap (the bands of a backdrop) hide what lies across
// both, so they join into one. Merely touching ones could leave a row of pixels between them.
bool Joinable(const CanvasRect& a, const CanvasRect& b) {
    // Bands of equal x and width spanning y 0 to 100 and 99 to 200 join; 0 to 100 and 100 to 200
    // only touch and stay apart.
    constexpr float kSlack = 0.01f, kOverlap = 1.0f;
    auto near = [](float p, float q) { return std::fabs(p - q) <= kSlack; };
    if (near(a.x, b.x) && near(a.width, b.width))
        return std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) >= kOverlap;
    if (near(a.y, b.y) && near(a.height, b.height)) return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) >= kOverlap;
    return false;
}

// Adds a cover, first merging it with those it can join. Every cover in the list belongs to a draw
// later than the ones still to be tested, so covers of different depths may merge freely. Each
// merge removes one entry, so the restarts come to an end.
void AddCover(std::vector<Cover>& covers, Cover cover) {
    for (size_t i = 0; i < covers.size();) {
        const Cover& other = covers[i];
        // Opaque and nearly opaque covers stay apart: the merged cover takes the lower alpha, so
        // mixing them would leave the opaque part hiding nothing but shadows.
        if (Opaque(other.alpha) == Opaque(cover.alpha) && Joinable(other.rect, cover.rect)) {
            float x0 = std::min(other.rect.x, cover.rect.x), y0 = std::min(other.rect.y, cover.rect.y);
            float x1 = std::max(other.rect.x + other.rect.width, cover.rect.x + cover.rect.width);
            float y1 = std::max(other.rect.y + other.rect.height, cover.rect.y + cover.rect.height);
            // Built before the erase, because other refers into the vector.
            cover = {{x0, y0, x1 - x0, y1 - y0}, std::min(other.alpha, cover.alpha)};
            covers.erase(covers.begin() + static_cast<long>(i));
            i = 0;  // the larger cover may now join one passed over
            continue;
        }
        ++i;
    }
    covers.push_back(cover);
}

}  // namespace

// Shared edges count as inside, so a panel hides another of exactly its own size.
bool Encloses(const CanvasRect& outer, const CanvasRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a negative difference, raised to 0 here so that Area
    // reports no overlap.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Picture::Clear() {
    commands.clear();
    points.clear();
    colors.clear();
    imageCount = textCount = 0;
}

// Points and colours are parallel, so one first serves both vectors. The count is of points, not
// of triangles.
void Picture::DrawTriangles(const Vec2* p, const Color* c, int count) {
    if (count <= 0) return;
    Command command{Kind::Triangles, {}, {}};
    command.first = points.size();
    command.count = count;
    points.insert(points.end(), p, p + count);
    colors.insert(colors.end(), c, c + count);
    commands.push_back(command);
}

// Snapshots are copied into the slots of earlier frames, reusing their storage (a text's characters).
void Picture::DrawImage(const Image& image, const CanvasRect& rect, Color color) {
    if (imageCount == images.size()) images.emplace_back();
    images[imageCount] = image.Look();
    Command command{Kind::Image, rect, color};
    command.first = imageCount++;
    commands.push_back(command);
}

void Picture::DrawText(const Text& text, const CanvasRect& rect, Color color) {
    if (textCount == texts.size()) texts.emplace_back();
    TextSnapshot& kept = texts[textCount];
    kept.look = text.Look();
    // Words are drawn at the object's own size and scaled with it.
    kept.scale = text.rectTransform() ? text.rectTransform()->WorldScale() : Vec2{1, 1};
    // Read while recording, so a changed text size setting alters the snapshot and with it the
    // signature.
    kept.larger = Accessibility::Of(text.GetEngine()).TextGrowth(text.fontSize);
    Command command{Kind::Text, rect, color};
    command.first = textCount++;
    commands.push_back(command);
}

void Picture::PushClip(const CanvasRect& rect) { commands.push_back({Kind::PushClip, rect, {}}); }

void Picture::PopClip() { commands.push_back({Kind::PopClip, {}, {}}); }

// Feeds what a command shows into a hash, shared by Signature and KeyOf. The kind goes first, so
// an image and a text in the same rectangle start out different. Hidden parts and the clip in
// force are left to KeyOf.
template <typename H>
void Picture::HashShown(H& h, const Command& c) const {
    h.Int(static_cast<int>(c.kind));
    h.Rect(c.rect);
    switch (c.kind) {
        case Kind::Image:
            h.Value(ImageOf(c));
            h.Value(c.color);
            break;
        case Kind::Text:
            h.Value(TextOf(c));
            h.Value(c.color);
            break;
        case Kind::Triangles:
            h.Int(c.count);
            h.Bytes(points.data() + c.first, sizeof(Vec2) * static_cast<size_t>(c.count));
            h.Bytes(colors.data() + c.first, sizeof(Color) * static_cast<size_t>(c.count));
            break;
        case Kind::PushClip:
        case Kind::PopClip: break;
    }
}

// One hasher runs through the whole list, so the order of draws counts too. Nothing FindHidden or
// Mark writes is read, so the value is the same before and after them.
uint64_t Picture::Signature() const {
    Hasher h;
    for (const Command& c : commands) HashShown(h, c);
    return h.value;
}

uint64_t Picture::KeyOf(const Command& c) const {
    Hasher h;
    HashShown(h, c);
    // What hides part of it and what cuts it decide its pixels as much as what it shows.
    h.Int(c.hidden.has_value());
    if (c.hidden) h.Rect(*c.hidden);
    // The presence flags keep the two rectangles apart: without them, a draw hidden by R and
    // unclipped would hash like one clipped to R with nothing hidden.
    h.Int(c.clip.has_value());
    if (c.clip) h.Rect(*c.clip);
    return h.value;
}

void Picture::Mark(Target& target, std::vector<DrawMark>& marks) {
    for (Command& c : commands) {
        c.box = {};
        if (c.skip || c.kind == Kind::PushClip || c.kind == Kind::PopClip) continue;
        if (c.kind == Kind::Image) c.box = target.ImageBounds(ImageOf(c), c.rect);
        else if (c.kind == Kind::Text) c.box = target.TextBounds(TextOf(c), c.rect);
        else c.box = target.TriangleBounds(points.data() + c.first, c.count);
        if (c.clip) c.box = c.box.Intersect(target.ClipBounds(*c.clip));
        // Draws that are clipped away or miss the window have an empty box and leave no mark.
        if (!c.box.Empty()) marks.push_back({KeyOf(c), c.box});
    }
}

void Picture::FindHidden(float pixelsPerUnit) {
    // Each draw's clip, found front to back.
    std::vector<std::optional<CanvasRect>> clipOf(commands.size());
    std::vector<CanvasRect> clips;
    for (size_t i = 0; i < commands.size(); ++i) {
        Command& c = commands[i];
        // Results of an earlier call are cleared first, so the method can run again on the same
        // list, for example with another pixelsPerUnit.
        c.skip = false;
        c.hidden.reset();
        c.clip.reset();
        // A nested clip can only narrow the outer one: x from 50 to 200 inside 0 to 100 leaves 50
        // to 100.
        if (c.kind == Kind::PushClip) clips.push_back(clips.empty() ? c.rect : Intersect(clips.back(), c.rect));
        else if (c.kind == Kind::PopClip && !clips.empty()) clips.pop_back();
        else if (!clips.empty()) clipOf[i] = c.clip = clips.back();
    }
    // Back to front: each draw meets the covers of everything drawn after it.
    std::vector<Cover> covers;
    // The index is unsigned, so it is tested before it is lowered; an empty list runs no step.
    for (size_t i = commands.size(); i-- > 0;) {
        Command& c = commands[i];
        // Triangles are neither hidden nor used as covers.
        if (c.kind != Kind::Image && c.kind != Kind::Text) continue;
        CanvasRect bounds = c.kind == Kind::Text ? BoundsOf(TextOf(c), c.rect) : BoundsOf(ImageOf(c), c.rect, pixelsPerUnit);
        // Only the part inside the clip has to be covered, so a long list row can be hidden by a
        // cover no larger than its viewport.
        if (clipOf[i]) bounds = Intersect(bounds, *clipOf[i]);
        const bool shadow = c.kind == Kind::Image && ImageOf(c).sprite.shape == SpriteShape::Shadow;
        float best = 0;
        for (const Cover& over : covers) {
            if (!Opaque(over.alpha) && !shadow) continue;
            const CanvasRect& cover = over.rect;
            if (Encloses(cover, bounds)) {
                c.skip = true;
                break;
            }
            float overlap = Area(Intersect(cover, bounds));
            // Only one hidden rectangle can be kept, so the cover with the largest overlap wins;
            // on a tie the one met first stays.
            if (overlap > best) {
                best = overlap;
                c.hidden = cover;
            }
        }
        // An earlier cover in the loop may have set hidden already. A skipped draw adds no cover
        // of its own, since the one that hides it reaches at least as far.
        if (c.skip) {
            c.hidden.reset();
            continue;
        }
        // Added only after the draw's own test, or it would hide itself.
        if (c.kind == Kind::Image)
            for (CanvasRect cover : CoversOf(ImageOf(c), c.rect, c.color)) {
                // Outside its clip the draw paints nothing, so it covers nothing there.
                if (clipOf[i]) cover = Intersect(cover, *clipOf[i]);
                // Small covers hide little and would only lengthen the search.
                if (Area(cover) >= kSmallestCover) AddCover(covers, {cover, c.color.a});
            }
    }
}

void Picture::PlayInto(Target& target, const PixelBox* area) const {
    for (const Command& c : commands) {
        // Clip commands are never outside: dropping one would upset the pairing of pushes and pops
        // for the draws that follow.
        const bool outside = area && (c.kind == Kind::Image || c.kind == Kind::Text || c.kind == Kind::Triangles) && !c.box.Meets(*area);
        switch (c.kind) {
            case Kind::PushClip: target.PushClip(c.rect); break;
            case Kind::PopClip: target.PopClip(); break;
            case Kind::Triangles:
                if (!outside) target.DrawTriangles(points.data() + c.first, colors.data() + c.first, c.count);
                break;
            case Kind::Image:
            case Kind::Text:
                if (c.skip || outside) break;
                // Sent even when empty, so an image or text does not keep the rectangle of the one
                // before.
                target.SetHidden(c.hidden);
                if (c.kind == Kind::Image) target.DrawImage(ImageOf(c), c.rect, c.color);
                else target.DrawText(TextOf(c), c.rect, c.color);
                break;
        }
    }
    target.SetHidden(std::nullopt);
}

void Picture::PlayOutside(Target& target, const std::vector<PixelBox>& areas) const {
    for (const Command& c : commands) {
        if (c.skip || (c.kind != Kind::Image && c.kind != Kind::Text)) continue;
        // One touched area is enough to leave a draw out, since PlayInto plays it for that area
        // unless it is skipped.
        if (std::any_of(areas.begin(), areas.end(), [&](const PixelBox& area) { return c.box.Meets(area); })) continue;
        if (c.kind == Kind::Image) target.DrawImage(ImageOf(c), c.rect, c.color);
        else target.DrawText(TextOf(c), c.rect, c.color);
    }
}

// Reads 0 until FindHidden has run, since recorded commands start with skip unset.
size_t Picture::SkippedCount() const {
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [](const Command& c) { return c.skip; }));
}

size_t Picture::DrawCount() const {
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(),
                                             [](const Command& c) { return c.kind == Kind::Image || c.kind == Kind::Text; }));
}

}  // namespace platform

#include "platform/ui/picture.h"

#include <algorithm>
#include <string_view>

#include "platform/render/sprite_raster.h"

namespace platform {

namespace {

// FNV-1a over the bytes of what a draw shows.
struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void Float(float f) { Bytes(&f, sizeof f); }
    void Int(int64_t i) { Bytes(&i, sizeof i); }
    void String(std::string_view s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Rect(const CanvasRect& r) {
        Float(r.x);
        Float(r.y);
        Float(r.width);
        Float(r.height);
    }
};

constexpr float kSmallestCover = 60.0f * 60.0f;  // canvas units squared

bool Opaque(float alpha) { return alpha >= 0.999f; }
// Panels and cards are white at 96%: what shows through them of a soft 25% shadow is under one level of
// 255, so such faces hide the shadows beneath them, though nothing else.
constexpr float kHidesShadows = 0.95f;

struct Cover {
    CanvasRect rect;
    float alpha;
};

bool IsShadow(const Graphic* graphic) {
    const auto* image = dynamic_cast<const Image*>(graphic);
    return image && image->sprite.shape == SpriteShape::Shadow;
}

CanvasRect Inset(const CanvasRect& r, float dx, float dy) {
    return {r.x + dx, r.y + dy, std::max(0.0f, r.width - 2 * dx), std::max(0.0f, r.height - 2 * dy)};
}

float Area(const CanvasRect& r) { return r.width * r.height; }

// The parts of an image that paint every pixel opaque: none for pictures, turned or partly filled
// images; for rounded shapes the arms between the corners.
std::vector<CanvasRect> CoversOf(const Image& image, const CanvasRect& rect, const Color& color) {
    std::vector<CanvasRect> covers;
    if (color.a < kHidesShadows || !image.sprite.imagePath.empty() || image.rotation != 0.0f || image.preserveAspect) return covers;
    if (image.type == ImageType::Filled && image.fillAmount < 1.0f) return covers;
    switch (image.sprite.shape) {
        case SpriteShape::Square: covers.push_back(rect); break;
        case SpriteShape::RoundedRect: {
            float r = std::min(image.cornerRadius, std::min(rect.width, rect.height) / 2) + 1;
            covers.push_back(Inset(rect, r, 0));
            covers.push_back(Inset(rect, 0, r));
            break;
        }
        case SpriteShape::Circle: {
            // Well inside the inscribed square (0.707), so its corners stay clear of the soft edge
            // even on a small window.
            float side = std::min(rect.width, rect.height) * 0.64f;
            covers.push_back({rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side});
            break;
        }
        default: break;
    }
    return covers;
}

// Where a draw may put pixels.
CanvasRect BoundsOf(const Graphic* graphic, const CanvasRect& rect, float pixelsPerUnit) {
    if (const auto* text = dynamic_cast<const Text*>(graphic)) return Inset(rect, -text->fontSize, -text->fontSize);
    const auto* image = static_cast<const Image*>(graphic);
    float grow = 0;
    if (image->sprite.shape == SpriteShape::Shadow)
        grow = (ShadowBlur(image->cornerRadius * pixelsPerUnit) + 2) / std::max(pixelsPerUnit, 1e-3f);
    if (image->rotation != 0.0f) grow += std::max(rect.width, rect.height) * 0.5f;
    return Inset(rect, -grow, -grow);
}

}  // namespace

bool Encloses(const CanvasRect& outer, const CanvasRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

CanvasRect Intersect(const CanvasRect& a, const CanvasRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Picture::Clear() {
    commands.clear();
    points.clear();
    colors.clear();
}

void Picture::DrawTriangles(const Vec2* p, const Color* c, int count) {
    if (count <= 0) return;
    Command command{Kind::Triangles, nullptr, {}, {}};
    command.first = points.size();
    command.count = count;
    points.insert(points.end(), p, p + count);
    colors.insert(colors.end(), c, c + count);
    commands.push_back(command);
}

void Picture::DrawImage(const Image& image, const CanvasRect& rect, Color color) {
    commands.push_back({Kind::Image, &image, rect, color});
}

void Picture::DrawText(const Text& text, const CanvasRect& rect, Color color) {
    commands.push_back({Kind::Text, &text, rect, color});
}

void Picture::PushClip(const CanvasRect& rect) { commands.push_back({Kind::PushClip, nullptr, rect, {}}); }

void Picture::PopClip() { commands.push_back({Kind::PopClip, nullptr, {}, {}}); }

uint64_t Picture::Signature() const {
    Hasher h;
    for (const Command& c : commands) {
        h.Int(static_cast<int>(c.kind));
        h.Rect(c.rect);
        if (c.kind == Kind::Image) {
            const auto& image = static_cast<const Image&>(*c.graphic);
            h.Int(static_cast<int>(image.sprite.shape));
            h.Float(image.sprite.param);
            h.String(image.sprite.imagePath);
            h.Int(static_cast<int>(image.type) << 8 | static_cast<int>(image.fillMethod) << 4 | image.fillOrigin);
            h.Float(image.fillAmount);
            h.Float(image.cornerRadius);
            h.Float(image.rotation);
            h.Int(image.preserveAspect);
        } else if (c.kind == Kind::Text) {
            const auto& text = static_cast<const Text&>(*c.graphic);
            h.String(text.text);
            h.Float(text.fontSize);
            h.Int(static_cast<int>(text.alignment) << 2 | text.bold << 1 | text.wrap);
        }
        if (c.kind == Kind::Triangles) {
            h.Int(c.count);
            h.Bytes(points.data() + c.first, sizeof(Vec2) * static_cast<size_t>(c.count));
            h.Bytes(colors.data() + c.first, sizeof(Color) * static_cast<size_t>(c.count));
        }
        if (c.kind == Kind::Image || c.kind == Kind::Text) {
            h.Float(c.color.r);
            h.Float(c.color.g);
            h.Float(c.color.b);
            h.Float(c.color.a);
        }
    }
    return h.value;
}

void Picture::FindHidden(float pixelsPerUnit) {
    // Each draw's clip, found front to back.
    std::vector<std::optional<CanvasRect>> clipOf(commands.size());
    std::vector<CanvasRect> clips;
    for (size_t i = 0; i < commands.size(); ++i) {
        Command& c = commands[i];
        c.skip = false;
        c.hidden.reset();
        if (c.kind == Kind::PushClip) clips.push_back(clips.empty() ? c.rect : Intersect(clips.back(), c.rect));
        else if (c.kind == Kind::PopClip && !clips.empty()) clips.pop_back();
        else if (!clips.empty()) clipOf[i] = clips.back();
    }
    // Back to front: each draw meets the covers of everything drawn after it.
    std::vector<Cover> covers;
    for (size_t i = commands.size(); i-- > 0;) {
        Command& c = commands[i];
        if (c.kind != Kind::Image && c.kind != Kind::Text) continue;
        CanvasRect bounds = BoundsOf(c.graphic, c.rect, pixelsPerUnit);
        if (clipOf[i]) bounds = Intersect(bounds, *clipOf[i]);
        const bool shadow = IsShadow(c.graphic);
        float best = 0;
        for (const Cover& over : covers) {
            if (!Opaque(over.alpha) && !shadow) continue;
            const CanvasRect& cover = over.rect;
            if (Encloses(cover, bounds)) {
                c.skip = true;
                break;
            }
            float overlap = Area(Intersect(cover, bounds));
            if (overlap > best) {
                best = overlap;
                c.hidden = cover;
            }
        }
        if (c.skip) {
            c.hidden.reset();
            continue;
        }
        if (c.kind == Kind::Image)
            for (CanvasRect cover : CoversOf(static_cast<const Image&>(*c.graphic), c.rect, c.color)) {
                if (clipOf[i]) cover = Intersect(cover, *clipOf[i]);
                // Small covers hide little and would only lengthen the search.
                if (Area(cover) >= kSmallestCover) covers.push_back({cover, c.color.a});
            }
    }
}

void Picture::PlayInto(Target& target) const {
    for (const Command& c : commands) {
        switch (c.kind) {
            case Kind::PushClip: target.PushClip(c.rect); break;
            case Kind::PopClip: target.PopClip(); break;
            case Kind::Triangles: target.DrawTriangles(points.data() + c.first, colors.data() + c.first, c.count); break;
            case Kind::Image:
            case Kind::Text:
                if (c.skip) break;
                target.SetHidden(c.hidden);
                if (c.kind == Kind::Image) target.DrawImage(static_cast<const Image&>(*c.graphic), c.rect, c.color);
                else target.DrawText(static_cast<const Text&>(*c.graphic), c.rect, c.color);
                break;
        }
    }
    target.SetHidden(std::nullopt);
}

size_t Picture::SkippedCount() const {
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(), [](const Command& c) { return c.skip; }));
}

size_t Picture::DrawCount() const {
    return static_cast<size_t>(std::count_if(commands.begin(), commands.end(),
                                             [](const Command& c) { return c.kind == Kind::Image || c.kind == Kind::Text; }));
}

}  // namespace platform

#include "platform/render/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/raster_budget.h"
#include "platform/render/sprite_raster.h"

namespace platform {

namespace {
constexpr uint64_t kSweepEvery = 60;
constexpr uint64_t kKeepUnused = 300;
constexpr uint64_t kKeepUnfinished = 2;
// Shapes larger than this many pixels are painted in bands of about kBandPixels.
constexpr long long kBandsAbove = 256 * 256;
constexpr int kBandPixels = 128 * 128;

// Parameters in the key are quarter pixels, so tiny float jitter does not rasterise again.
int Quarter(float pixels) { return static_cast<int>(std::lround(std::max(pixels, 0.0f) * 4.0f)); }
}  // namespace

size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = static_cast<size_t>(k.shape);
    for (int v : {k.width, k.height, k.param}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

namespace {
// Textures up to this many pixels keep their pixels for tinted copies.
constexpr int kKeepPixelsUpTo = 200 * 200;
// Tinted copies alive at once; a fade makes a new tint every frame, so old ones go early.
constexpr size_t kMaxTinted = 256;

uint32_t TintPixel(uint32_t p, SDL_Color t) {
    uint32_t a = ((p >> 24) & 0xFF) * t.a / 255, r = ((p >> 16) & 0xFF) * t.r / 255;
    uint32_t g = ((p >> 8) & 0xFF) * t.g / 255, b = (p & 0xFF) * t.b / 255;
    return a << 24 | r << 16 | g << 8 | b;
}
// Edges this long let the software renderer tile a shadow's edge at its own size: its blitter stretches
// a blended texture pixel by pixel, many times slower than it copies one.
constexpr int kSoftwareEdge = 32;

// The nine-slice raster with its one-pixel middle row and column repeated to `middle` pixels.
RasterImage WidenMiddle(const RasterImage& image, int corner, int middle) {
    int size = 2 * corner + middle;
    RasterImage wide{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size)};
    auto from = [&](int v) { return v < corner ? v : v < corner + middle ? corner : v - middle + 1; };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) wide.pixels[static_cast<size_t>(y) * size + x] = image.At(from(x), from(y));
    return wide;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info{};
    bakeTints = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteCache::Texture SpriteCache::Made(const RasterImage& image, SDL_Texture* texture) {
    Texture made{texture, image.width, image.height};
    made.id = nextId++;
    if (bakeTints && image.width * image.height <= kKeepPixelsUpTo)
        made.pixels = std::make_shared<const std::vector<uint32_t>>(image.pixels);
    return made;
}

SDL_Texture* SpriteCache::Tinted(const Texture& base, SDL_Color tint) {
    if (!base.pixels || (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255)) return nullptr;
    TintKey key{base.id, static_cast<uint32_t>(tint.r) << 24 | tint.g << 16 | tint.b << 8 | tint.a};
    auto it = tinted.find(key);
    if (it == tinted.end()) {
        if (findOnly) return nullptr;
        if (tinted.size() >= kMaxTinted) {
            for (auto old = tinted.begin(); old != tinted.end();) {
                if (old->second.lastUsedFrame < frame) {
                    SDL_DestroyTexture(old->second.texture);
                    old = tinted.erase(old);
                } else {
                    ++old;
                }
            }
            if (tinted.size() >= kMaxTinted) return nullptr;
        }
        std::vector<uint32_t> pixels(*base.pixels);
        for (uint32_t& p : pixels) p = TintPixel(p, tint);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, base.width, base.height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), base.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(base.texture, &mode);
        SDL_SetTextureScaleMode(texture, mode);
        it = tinted.emplace(key, TintedTexture{texture, frame}).first;
    }
    it->second.lastUsedFrame = frame;
    return it->second.texture;
}

SpriteCache::~SpriteCache() {
    for (auto& [key, texture] : shapes) SDL_DestroyTexture(texture.texture);
    for (auto& [key, texture] : tinted) SDL_DestroyTexture(texture.texture);
    for (auto& [path, texture] : images) {
        if (texture.texture) SDL_DestroyTexture(texture.texture);
    }
}

void SpriteCache::Reattach(SDL_Renderer* fresh) {
    shapes.clear();
    making.clear();
    images.clear();
    tinted.clear();
    renderer = fresh;
    SDL_RendererInfo info{};
    bakeTints = fresh && SDL_GetRendererInfo(fresh, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* SpriteCache::Upload(const RasterImage& image) {
    if (!renderer || image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        Log::Write(std::string("Sprite texture could not be created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const SpriteCache::Texture* SpriteCache::Find(const Key& key, const auto& rasterise) {
    auto it = shapes.find(key);
    if (it == shapes.end()) {
        if (findOnly || (budget && !budget->MayMake())) return nullptr;
        Texture made = rasterise();
        ++rasterisations;
        if (!made.texture) return nullptr;
        it = shapes.emplace(key, made).first;
    }
    it->second.lastUsedFrame = frame;
    return &it->second;
}

const SpriteCache::Texture* SpriteCache::Shape(SpriteShape shape, float pixelWidth, float pixelHeight, float param) {
    int width = BucketSize(pixelWidth), height = BucketSize(pixelHeight);
    if (width <= 0 || height <= 0) return nullptr;
    if (shape == SpriteShape::Square) width = height = 4;  // plain white stretches without loss
    // Pixel parameters follow the raster, which is a little larger than the drawn size.
    float toRaster = std::min(width, height) / std::max(std::min(pixelWidth, pixelHeight), 1.0f);
    bool usesParam = shape == SpriteShape::RoundedRect || shape == SpriteShape::Ring || shape == SpriteShape::Shadow;
    int quarters = usesParam ? Quarter(param * toRaster) : 0;
    Key key{static_cast<int>(shape), width, height, quarters};
    if (static_cast<long long>(width) * height > kBandsAbove && !shapes.contains(key)) return MakeInBands(key, shape, quarters / 4.0f);
    return Find(key, [&] {
        RasterImage image = RasteriseShape(shape, width, height, quarters / 4.0f);
        return Made(image, Upload(image));
    });
}

const SpriteCache::Texture* SpriteCache::MakeInBands(const Key& key, SpriteShape shape, float param) {
    if (findOnly) return nullptr;
    auto job = std::find_if(making.begin(), making.end(), [&](const Making& m) { return m.key == key; });
    if (budget && !budget->MayMake()) return nullptr;
    if (job == making.end()) {
        making.push_back(Making{key, ShapeRaster(shape, key.width, key.height, param), frame});
        job = making.end() - 1;
    }
    job->lastAskedFrame = frame;
    // About as many pixels a band as a small picture has, so a band is a short piece of a frame.
    const int band = std::max(1, kBandPixels / key.width);
    do {
        job->raster.Paint(band);
    } while (!job->raster.Done() && (!budget || budget->TimeLeft()));
    if (!job->raster.Done()) {
        budget->Defer();
        return nullptr;
    }
    RasterImage image = std::move(job->raster).Take();
    making.erase(job);
    ++rasterisations;
    Texture made = Made(image, Upload(image));
    if (!made.texture) return nullptr;
    auto it = shapes.emplace(key, made).first;
    it->second.lastUsedFrame = frame;
    return &it->second;
}

const SpriteCache::Texture* SpriteCache::NineSlice(SpriteShape shape, float radius) {
    int quarters = Quarter(radius);
    // Negative widths mark nine-slice entries apart from whole rasters of the same shape.
    Key key{static_cast<int>(shape), -1, -1, quarters};
    return Find(key, [&] {
        NineSliceImage slices = RasteriseNineSlice(shape, quarters / 4.0f);
        int middle = 1;
        if (bakeTints && shape == SpriteShape::Shadow && slices.image.width == 2 * slices.corner + 1) {
            middle = kSoftwareEdge;
            slices.image = WidenMiddle(slices.image, slices.corner, middle);
        }
        SDL_Texture* texture = Upload(slices.image);
        // Pieces are drawn at their own size or stretched along an edge whose profile is constant that
        // way, so nearest sampling looks the same and spares the software renderer a filtering pass.
        if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        Texture made = Made(slices.image, texture);
        made.corner = slices.corner;
        made.spread = slices.spread;
        made.middle = middle;
        return made;
    });
}

const SpriteCache::Texture* SpriteCache::Image(const std::string& path) {
    auto it = images.find(path);
    if (it == images.end()) {
        if (findOnly || (budget && !budget->MayMake())) return nullptr;
        Texture loaded;
        loaded.texture = renderer ? IMG_LoadTexture(renderer, path.c_str()) : nullptr;
        if (loaded.texture) {
            SDL_QueryTexture(loaded.texture, nullptr, nullptr, &loaded.width, &loaded.height);
            SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(loaded.texture, SDL_ScaleModeLinear);
        } else {
            Log::Write("Picture could not be loaded: " + path + " (" + IMG_GetError() + ")");
        }
        it = images.emplace(path, loaded).first;  // a failure is remembered so it is reported once
    }
    return it->second.texture ? &it->second : nullptr;
}

void SpriteCache::EndFrame() {
    // A part-painted shape no longer asked for (its scene went, or its size moved on) is dropped.
    std::erase_if(making, [this](const Making& m) { return m.lastAskedFrame + kKeepUnfinished < frame; });
    ++frame;
    if (frame % kSweepEvery != 0) return;
    for (auto it = shapes.begin(); it != shapes.end();) {
        if (it->second.lastUsedFrame + kKeepUnused < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = shapes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = tinted.begin(); it != tinted.end();) {
        if (it->second.lastUsedFrame + kKeepUnused < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = tinted.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform

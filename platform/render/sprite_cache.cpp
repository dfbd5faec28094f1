#include "platform/render/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/sprite_raster.h"

namespace platform {

namespace {
constexpr uint64_t kSweepEvery = 60;
constexpr uint64_t kKeepUnused = 300;

// Parameters in the key are quarter pixels, so tiny float jitter does not rasterise again.
int Quarter(float pixels) { return static_cast<int>(std::lround(std::max(pixels, 0.0f) * 4.0f)); }
}  // namespace

size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = static_cast<size_t>(k.shape);
    for (int v : {k.width, k.height, k.param}) h = h * 1000003u ^ static_cast<size_t>(v);
    return h;
}

SpriteCache::SpriteCache(SDL_Renderer* r) : renderer(r) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, texture] : shapes) SDL_DestroyTexture(texture.texture);
    for (auto& [path, texture] : images) {
        if (texture.texture) SDL_DestroyTexture(texture.texture);
    }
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
    return Find(key, [&] {
        RasterImage image = RasteriseShape(shape, width, height, quarters / 4.0f);
        return Texture{Upload(image), width, height};
    });
}

const SpriteCache::Texture* SpriteCache::NineSlice(SpriteShape shape, float radius) {
    int quarters = Quarter(radius);
    // Negative widths mark nine-slice entries apart from whole rasters of the same shape.
    Key key{static_cast<int>(shape), -1, -1, quarters};
    return Find(key, [&] {
        NineSliceImage slices = RasteriseNineSlice(shape, quarters / 4.0f);
        return Texture{Upload(slices.image), slices.image.width, slices.image.height, slices.corner, slices.spread};
    });
}

const SpriteCache::Texture* SpriteCache::Image(const std::string& path) {
    auto it = images.find(path);
    if (it == images.end()) {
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
}

}  // namespace platform

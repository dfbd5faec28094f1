#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_raster.h"

namespace platform {

class RasterBudget;

// Textures of the procedural pictures, rasterised once per (shape, raster size, parameter) and
// dropped when unused for a while; PNG pictures by path, kept for good.
class SpriteCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int corner = 0;  // nine-slice corner size in pixels
        int spread = 0;  // nine-slice growth beyond the drawn rectangle
        int middle = 1;  // nine-slice edge length between corners, in pixels (all alike along the edge)
        uint64_t lastUsedFrame = 0;
        uint64_t id = 0;
        // Kept for small textures, so tinted copies can be made without rasterising again.
        std::shared_ptr<const std::vector<uint32_t>> pixels;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The shape rasterised whole for a rectangle of this many pixels. param as in SpriteShape.
    const Texture* Shape(SpriteShape shape, float pixelWidth, float pixelHeight, float param);
    // RoundedRect or Shadow in nine pieces; the radius in pixels.
    const Texture* NineSlice(SpriteShape shape, float radius);
    // A PNG file; null (and one log line) when it cannot be read.
    const Texture* Image(const std::string& path);

    // On the software renderer, a copy of the texture with the tint baked in, or null where the tint is
    // white or the texture is not kept: SDL's blitter has no fast path for colour- or alpha-modulated blending.
    SDL_Texture* Tinted(const Texture& base, SDL_Color tint);

    // A frame's time for making textures (null: no limit); past it a new shape or picture is null.
    void SetBudget(RasterBudget* frameBudget) { budget = frameBudget; }
    // While on, only textures made already are found (and so stay in use); nothing new is made.
    void SetFindOnly(bool on) { findOnly = on; }
    // Ends a frame: textures unused for many frames are released.
    void EndFrame();
    // The old renderer is gone, and its textures with it: forgets them (pictures from files too) and
    // makes new ones on this one as they are asked for (a browser's lost drawing context).
    void Reattach(SDL_Renderer* fresh);

    // How many shapes were rasterised since creation.
    int RasterisationCount() const { return rasterisations; }
    size_t TextureCount() const { return shapes.size() + images.size(); }

private:
    struct Key {
        int shape, width, height, param;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    const Texture* Find(const Key& key, const auto& rasterise);
    // A large shape is painted a band of rows at a time while the frame has time, over as many
    // frames as it needs; it is found only once it is finished.
    const Texture* MakeInBands(const Key& key, SpriteShape shape, float param);
    SDL_Texture* Upload(const RasterImage& image);
    Texture Made(const RasterImage& image, SDL_Texture* texture);

    struct TintKey {
        uint64_t id;
        uint32_t rgba;
        bool operator==(const TintKey&) const = default;
    };
    struct TintKeyHash {
        size_t operator()(const TintKey& k) const { return std::hash<uint64_t>()(k.id * 0x9E3779B97F4A7C15ull ^ k.rgba); }
    };
    struct TintedTexture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsedFrame = 0;
    };

    struct Making {
        Key key;
        ShapeRaster raster;
        uint64_t lastAskedFrame;
    };

    SDL_Renderer* renderer;
    RasterBudget* budget = nullptr;
    std::vector<Making> making;  // large shapes part-painted
    std::unordered_map<Key, Texture, KeyHash> shapes;
    std::unordered_map<std::string, Texture> images;
    std::unordered_map<TintKey, TintedTexture, TintKeyHash> tinted;
    bool bakeTints = false;
    bool findOnly = false;
    uint64_t nextId = 1;
    uint64_t frame = 0;
    int rasterisations = 0;
};

}  // namespace platform

/*
 * Keeps the world's triangles in the engine's WorldBuilder extension, so building, signing and
 * drawing share one result without passing it around. BuildWorldTriangles has to come first, as
 * the other two steps read whatever the builder last held. DrawWorld runs build and draw together
 * and draws nothing when the build fails.
 */
#include "platform/render/world_pass.h"

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/world_builder.h"

namespace platform {

bool DrawWorld(Engine& engine, Renderer& renderer) {
    if (!BuildWorldTriangles(engine, renderer)) return false;
    DrawBuiltWorld(engine, renderer);
    return true;
}

bool BuildWorldTriangles(Engine& engine, Renderer& renderer) {
    return engine.Extension<WorldBuilder>().Build(engine, renderer.PixelWidth(), renderer.PixelHeight());
}

uint64_t BuiltWorldSignature(Engine& engine) {
    const WorldBuilder& builder = engine.Extension<WorldBuilder>();
    // FNV-1a over the triangles as drawn, their batches and the clear colour.
    uint64_t h = 1469598103934665603ull;
    // Chains on h, so the order of the mix calls counts as much as their bytes.
    auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(builder.Vertices().data(), builder.Vertices().size() * sizeof(SDL_Vertex));
    for (const WorldBuilder::Batch& b : builder.Batches()) {
        // Copying into plain ints hashes just these four values, not padding or other members of
        // Batch.
        int fields[4] = {b.firstVertex, b.vertexCount, static_cast<int>(b.look), b.blend};
        mix(fields, sizeof fields);
    }
    if (builder.background) mix(&*builder.background, sizeof(*builder.background));
    return h;
}

void DrawBuiltWorld(Engine& engine, Renderer& renderer) {
    WorldBuilder& builder = engine.Extension<WorldBuilder>();
    // The clear colour is painted at full alpha, whatever alpha it was given, so nothing drawn
    // earlier shows through.
    if (builder.background)
        renderer.FillRect({0, 0, static_cast<float>(renderer.PixelWidth()), static_cast<float>(renderer.PixelHeight())},
                          builder.background->WithAlpha(1));
    const SDL_Vertex* vertices = builder.Vertices().data();
    for (const WorldBuilder::Batch& batch : builder.Batches()) {
        // Batches of every look but Solid share the disc texture.
        SDL_Texture* texture = batch.look == WorldLook::Solid ? nullptr : renderer.DiscTexture();
        // Opaque fills skip blending: the software renderer then writes pixels straight.
        SDL_SetRenderDrawBlendMode(renderer.Handle(), batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        renderer.DrawTriangles(vertices + batch.firstVertex, batch.vertexCount, nullptr, 0, texture);
    }
}

}  // namespace platform

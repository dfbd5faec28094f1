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

uint64_t BuiltWorldSignature(Engine& engine) { return engine.Extension<WorldBuilder>().Signature(); }

void DrawBuiltWorld(Engine& engine, Renderer& renderer) {
    WorldBuilder& builder = engine.Extension<WorldBuilder>();
    if (builder.background)
        renderer.FillRect({0, 0, static_cast<float>(renderer.PixelWidth()), static_cast<float>(renderer.PixelHeight())},
                          builder.background->WithAlpha(1));
    const SDL_Vertex* vertices = builder.Vertices().data();
    for (const WorldBuilder::Batch& batch : builder.Batches()) {
        SDL_Texture* texture = batch.look == WorldLook::Solid ? nullptr : renderer.DiscTexture();
        // Opaque fills skip blending: the software renderer then writes pixels straight.
        SDL_SetRenderDrawBlendMode(renderer.Handle(), batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        renderer.DrawTriangles(vertices + batch.firstVertex, batch.vertexCount, nullptr, 0, texture);
    }
}

}  // namespace platform

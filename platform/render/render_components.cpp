/*
 * Keeps four kinds of component entered in their engine's RenderWorld lists while they are
 * enabled. Awake takes a serial, and OnEnable and OnDisable find the entry by it, so a component
 * enabled again returns to its old place in the drawing order; Awake must therefore run first.
 * OnDestroy leaves once more, which changes nothing if the component has already left.
 */
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/world_drawable.h"

namespace platform {

namespace {
RenderWorld& WorldOf(const Component& c) { return c.GetEngine().Extension<RenderWorld>(); }
}  // namespace

void Light::Awake() { serial = WorldOf(*this).NextSerial(); }
void Light::OnEnable() { RenderWorld::Join(WorldOf(*this).lights, this, serial); }
void Light::OnDisable() { RenderWorld::Leave(WorldOf(*this).lights, this, serial); }
void Light::OnDestroy() { OnDisable(); }

Material& MeshRenderer::material() { return *current; }
const Material& MeshRenderer::material() const { return *current; }
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
    // A null is ignored, so current keeps a material and both material() calls can dereference it
    // unchecked.
    if (shared) current = std::move(shared);
}
void MeshRenderer::Awake() { serial = WorldOf(*this).NextSerial(); }
void MeshRenderer::OnEnable() { RenderWorld::Join(WorldOf(*this).renderers, this, serial); }
void MeshRenderer::OnDisable() { RenderWorld::Leave(WorldOf(*this).renderers, this, serial); }
void MeshRenderer::OnDestroy() { OnDisable(); }

void WorldDrawable::Awake() { serial = WorldOf(*this).NextSerial(); }
void WorldDrawable::OnEnable() { RenderWorld::Join(WorldOf(*this).drawables, this, serial); }
void WorldDrawable::OnDisable() { RenderWorld::Leave(WorldOf(*this).drawables, this, serial); }
void WorldDrawable::OnDestroy() { OnDisable(); }

float ContactShadow::SurfaceHeight() const {
    // The probe may answer with no height, as over a gap; the shadow then falls back to
    // groundHeight, as it does without a probe or transform.
    if (surfaceProbe && transform())
        if (std::optional<float> h = surfaceProbe(transform()->GetPosition())) return *h;
    return groundHeight;
}
void ContactShadow::Awake() { serial = WorldOf(*this).NextSerial(); }
void ContactShadow::OnEnable() { RenderWorld::Join(WorldOf(*this).shadows, this, serial); }
void ContactShadow::OnDisable() { RenderWorld::Leave(WorldOf(*this).shadows, this, serial); }
void ContactShadow::OnDestroy() { OnDisable(); }

}  // namespace platform

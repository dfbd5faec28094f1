#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

// Draws a mesh with the object's transform in the 3D pass.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;

    // This renderer's material: its own instance, so changing it changes no other renderer, until
    // SetSharedMaterial hands it one that others share (then changes reach all of them).
    Material& material();
    const Material& material() const;
    void SetSharedMaterial(std::shared_ptr<Material> shared);
    const std::shared_ptr<Material>& sharedMaterial() const { return current; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Material> current = std::make_shared<Material>();
    uint64_t serial = 0;
};

}  // namespace platform

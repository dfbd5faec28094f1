/*
 * Turns a camera's transform and lens settings into a CameraView and maps world points through it.
 * Each query builds a new view from the current transform and stored pixel size, so it reflects
 * changes at once. Enabling and disabling join and leave the engine's RenderWorld camera list
 * under the serial taken in Awake.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/render_world.h"

namespace platform {

void Camera::SetPixelSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    CameraView view = CameraView::Of(*this, width, height);
    Vec3 v = view.ToView(world);
    // Keeps Project from dividing by zero for a point in the eye's plane; tiny negative depths
    // become positive too.
    if (!view.orthographic && std::fabs(v.z) < 1e-6f) v.z = 1e-6f;
    Vec2 p = view.Project(v);
    return {p.x, static_cast<float>(height) - p.y};
}

Vec3 Camera::ViewPoint(Vec3 world) const { return CameraView::Of(*this, width, height).ToView(world); }

void Camera::Awake() { serial = GetEngine().Extension<RenderWorld>().NextSerial(); }
void Camera::OnEnable() { RenderWorld::Join(GetEngine().Extension<RenderWorld>().cameras, this, serial); }
void Camera::OnDisable() { RenderWorld::Leave(GetEngine().Extension<RenderWorld>().cameras, this, serial); }
void Camera::OnDestroy() { OnDisable(); }

CameraView CameraView::Of(const Camera& camera, int pixelWidth, int pixelHeight) {
    CameraView v;
    Transform* t = camera.transform();
    Quat rotation = t ? t->GetRotation() : Quat{};
    v.eye = t ? t->GetPosition() : Vec3{};
    v.right = rotation.Rotate({1, 0, 0});
    v.up = rotation.Rotate({0, 1, 0});
    v.forward = rotation.Rotate({0, 0, 1});
    v.orthographic = camera.projection == Camera::Projection::Orthographic;
    v.nearPlane = std::max(1e-4f, camera.nearClipPlane);
    // Keeps the depth range from being empty: near 0.1 with far 0.05 gives far 0.2.
    v.farPlane = std::max(v.nearPlane * 2, camera.farClipPlane);
    v.halfWidth = static_cast<float>(std::max(1, pixelWidth)) * 0.5f;
    v.halfHeight = static_cast<float>(std::max(1, pixelHeight)) * 0.5f;
    v.centreX = v.halfWidth;
    v.centreY = v.halfHeight;
    if (v.orthographic) {
        // For a 1920-pixel height and size 5 this is 960 / 5 = 192 pixels per world unit.
        v.focal = v.halfHeight / std::max(1e-4f, camera.orthographicSize);
        v.tanHalfX = v.halfWidth / v.focal;  // half extents in world units
        v.tanHalfY = v.halfHeight / v.focal;
    } else {
        // The clamp keeps the tangent finite and above zero; 60 degrees gives tanHalfY about
        // 0.577.
        float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f) * 3.14159265f / 180.0f;
        v.tanHalfY = std::tan(fov / 2);
        v.focal = v.halfHeight / v.tanHalfY;
        v.tanHalfX = v.halfWidth / v.focal;
    }
    return v;
}

}  // namespace platform

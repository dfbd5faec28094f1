#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// The eye of the 3D pass: looks along its transform's forward (+z of its rotation) with y up. The first
// enabled camera draws the world over the whole window, before the canvases.
class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;        // vertical, degrees
    float orthographicSize = 5;    // half the view's height in world units
    float nearClipPlane = 0.1f;
    float farClipPlane = 500;
    std::optional<Color> backgroundColor;  // none: the app's background gradient

    // The view's size in pixels; the 3D pass sets it from the window every frame (until then the
    // reference canvas size).
    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
    void SetPixelSize(int w, int h);

    // A world point to window pixels, origin bottom-left, y up. Points behind the camera come out
    // mirrored, as any projection does; check ViewPoint(p).z when that matters.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // A world point in the camera's frame: x right, y up, z the distance along the view.
    Vec3 ViewPoint(Vec3 world) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int width = 1080;
    int height = 1920;
    uint64_t serial = 0;
};

// The camera's frame and projection, taken once per frame so every point is mapped the same way.
struct CameraView {
    Vec3 eye;
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    bool orthographic = false;
    float nearPlane = 0.1f;
    float farPlane = 500;
    float focal = 1;     // pixels per unit of x / z (perspective) or per world unit (orthographic)
    float centreX = 0, centreY = 0;  // the view's centre in pixels (y down)
    float halfWidth = 1, halfHeight = 1;
    float tanHalfX = 1, tanHalfY = 1;

    static CameraView Of(const Camera& camera, int pixelWidth, int pixelHeight);
    Vec3 ToView(Vec3 world) const {
        Vec3 d = world - eye;
        return {d.Dot(right), d.Dot(up), d.Dot(forward)};
    }
    // View point (z at or past the near plane) to pixels, y down.
    Vec2 Project(Vec3 view) const {
        float s = orthographic ? focal : focal / view.z;
        return {centreX + view.x * s, centreY - view.y * s};
    }
};

}  // namespace platform

#include "paint_maze/maze_framing.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace platform;

namespace PM {

namespace {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct CameraSpace {
    float right, up, forward;
};

}  // namespace

CameraPlace FrameMaze(float width, float depth, float aspect, const FramingLook& look) {
    const Quat rotation = Quat::Euler(look.pitchDegrees, 0, 0);
    const Vec3 forward = rotation.Rotate({0, 0, 1});
    const Vec3 up = rotation.Rotate({0, 1, 0});
    const Vec3 right = rotation.Rotate({1, 0, 0});
    const float tanHalf = std::tan(look.fieldOfView * 3.14159265f / 360.0f);
    const float vertical = tanHalf;
    const float horizontal = tanHalf * std::max(aspect, 0.1f);

    // The corners of the maze's box, seen from a camera at the origin.
    std::vector<CameraSpace> corners;
    for (float x : {-width / 2, width / 2})
        for (float y : {0.0f, 1.0f})
            for (float z : {-depth / 2, depth / 2}) {
                const Vec3 p{x, y, z};
                corners.push_back({Dot(p, right), Dot(p, up), Dot(p, forward)});
            }

    // Moving back by d along the view and up by s on the screen, a corner shows at
    // (right, up - s) / (forward + d); find the least d for which some s fits every corner.
    auto fits = [&](float d, float& shift) {
        float lowest = -1e9f, highest = 1e9f;
        for (const CameraSpace& c : corners) {
            const float f = c.forward + d;
            if (f <= 0.1f) return false;
            if (std::fabs(c.right) > look.side * horizontal * f) return false;
            lowest = std::max(lowest, c.up - look.top * vertical * f);
            highest = std::min(highest, c.up - look.bottom * vertical * f);
        }
        if (lowest > highest) return false;
        shift = (lowest + highest) / 2;
        return true;
    };
    float near = 0, far = 1000, shift = 0;
    for (int i = 0; i < 60; ++i) {
        const float mid = (near + far) / 2;
        float s = 0;
        if (fits(mid, s)) far = mid;
        else near = mid;
    }
    fits(far, shift);
    return {forward * -far + up * shift, rotation};
}

}  // namespace PM

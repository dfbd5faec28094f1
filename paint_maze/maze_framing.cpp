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

    // Moving back by d along the view, up by s and sideways by r, a corner shows at
    // (right - r, up - s) / (forward + d); find the least d for which some s and r fit every corner.
    // An area centred across the screen keeps the camera on the maze's middle line (r = 0).
    const bool centred = look.centre == 0;
    auto fits = [&](float d, float& shift, float& sideways) {
        float lowest = -1e9f, highest = 1e9f, leftmost = -1e9f, rightmost = 1e9f;
        for (const CameraSpace& c : corners) {
            const float f = c.forward + d;
            if (f <= 0.1f) return false;
            if (centred && std::fabs(c.right) > look.side * horizontal * f) return false;
            lowest = std::max(lowest, c.up - look.top * vertical * f);
            highest = std::min(highest, c.up - look.bottom * vertical * f);
            leftmost = std::max(leftmost, c.right - (look.centre + look.side) * horizontal * f);
            rightmost = std::min(rightmost, c.right - (look.centre - look.side) * horizontal * f);
        }
        if (lowest > highest || (!centred && leftmost > rightmost)) return false;
        shift = (lowest + highest) / 2;
        sideways = centred ? 0 : (leftmost + rightmost) / 2;
        return true;
    };
    float near = 0, far = 1000, shift = 0, sideways = 0;
    for (int i = 0; i < 60; ++i) {
        const float mid = (near + far) / 2;
        float s = 0, r = 0;
        if (fits(mid, s, r)) far = mid;
        else near = mid;
    }
    fits(far, shift, sideways);
    return {forward * -far + up * shift + right * sideways, rotation};
}

}  // namespace PM

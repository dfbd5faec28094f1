#include "platform/core/transform_clip.h"

#include <algorithm>
#include <cmath>

namespace platform {

TransformClip::TransformClip(std::vector<TransformKey> k, bool l) : keys(std::move(k)), loop(l) {
    std::stable_sort(keys.begin(), keys.end(), [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
}

TransformClip TransformClip::Jump(float height, float duration, float squash) {
    const float d = std::max(0.05f, duration);
    const float s = std::clamp(squash, 0.0f, 0.9f);
    // Takes off with a little stretch, hangs at the top, lands squashed (wider, lower) and springs back.
    // Between keys the ease is smooth, so the arc reads as thrown and caught.
    return TransformClip({{0.0f, {}, {1, 1, 1}},
                          {d * 0.08f, {0, height * 0.12f, 0}, {1 - s * 0.3f, 1 + s * 0.5f, 1 - s * 0.3f}},
                          {d * 0.42f, {0, height, 0}, {1, 1, 1}},
                          {d * 0.78f, {0, 0, 0}, {1 - s * 0.2f, 1 + s * 0.3f, 1 - s * 0.2f}},
                          {d * 0.86f, {0, -s * 0.5f, 0}, {1 + s * 0.6f, 1 - s, 1 + s * 0.6f}},
                          {d, {}, {1, 1, 1}}},
                         true);
}

TransformKey TransformClip::Sample(float time) const {
    if (keys.empty()) return {};
    const float length = Duration();
    if (length <= 0) return keys.back();
    float t = loop ? std::fmod(std::max(0.0f, time), length) : std::clamp(time, 0.0f, length);
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const TransformKey& k) { return v < k.time; });
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const TransformKey& a = *(next - 1);
    const TransformKey& b = *next;
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    // Going up the key's ease is out-quad, coming down in-quad: a thrown arc with its top where the
    // keys put it; scales ease in and out.
    float rise = b.offset.y > a.offset.y ? 1 - (1 - u) * (1 - u) : u * u;
    float smooth = u * u * (3 - 2 * u);
    TransformKey out;
    out.time = t;
    out.offset = {Lerp(a.offset.x, b.offset.x, smooth), Lerp(a.offset.y, b.offset.y, rise), Lerp(a.offset.z, b.offset.z, smooth)};
    out.scale = Lerp(a.scale, b.scale, smooth);
    return out;
}

}  // namespace platform

#include "falling_ball/ceiling_hazard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "falling_ball/world_templates.h"
#include "platform/render/mesh_renderer.h"

using namespace platform;

namespace Plummet {

namespace {

// The bars' spike colours (a touch lighter: these are seen from below), so the one hazard reads the same
// wherever it is.
const Color kSpikeColor = Color::FromHex(0xFF4438);
const Color kSpikeBase = Color::FromHex(0x8E1C2B);

void Paint(SceneObject* object, std::shared_ptr<const Mesh> mesh, Color color) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material().color = color;
    renderer->material().smooth = false;
}

// A wedge of unit size pointing down: a triangle (base 1 at y = 0.5, point at y = -0.5) facing the
// camera, 1 deep. Flat faces, each wound counter-clockwise from outside; the upright front face takes
// the light as the bars' faces do.
std::shared_ptr<const Mesh> MakeSpike() {
    const float h = 0.5f;
    const Vec3 front[3] = {{-h, h, -h}, {h, h, -h}, {0, -h, -h}};
    const Vec3 back[3] = {{-h, h, h}, {h, h, h}, {0, -h, h}};
    const Vec3 centre{0, h / 3, 0};
    std::vector<Mesh::Vertex> vertices;
    std::vector<uint16_t> indices;
    auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 n = (b - a).Cross(c - a);
        if (n.Dot((a + b + c) * (1.0f / 3.0f) - centre) < 0) {
            std::swap(b, c);
            n = n * -1.0f;
        }
        n = n.Normalized();
        for (const Vec3& p : {a, b, c}) {
            indices.push_back(static_cast<uint16_t>(vertices.size()));
            vertices.push_back({p, n});
        }
    };
    face(front[0], front[1], front[2]);
    face(back[0], back[1], back[2]);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        face(front[i], front[j], back[j]);
        face(front[i], back[j], back[i]);
    }
    return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void DrawCeilingSpikes(Engine& engine, SceneObject* ceiling, float width, float height) {
    // The strip takes the upper part; the spikes hang below it, side by side, points on the box's bottom.
    const int count = std::max(1, static_cast<int>(std::lround(width / 0.55f)));
    const float step = width / static_cast<float>(count);
    const float reach = std::min(height * 0.55f, step);  // how far the points hang below the strip
    const float strip = height - reach;
    SceneObject* base = engine.CreateObject("CeilingStrip", ceiling);
    base->transform()->localPosition = {0, height / 2 - strip / 2, 0};
    Paint(base, Mesh::RoundedBox({width, strip, world::barDepth}, 0.08f), kSpikeBase);
    static const std::shared_ptr<const Mesh> spikeMesh = MakeSpike();
    for (int i = 0; i < count; ++i) {
        SceneObject* spike = engine.CreateObject("CeilingSpike" + std::to_string(i), ceiling);
        spike->transform()->localPosition = {-width / 2 + step * (static_cast<float>(i) + 0.5f),
                                             -height / 2 + reach / 2, 0};
        spike->transform()->localScale = {step * 0.96f, reach, world::barDepth * 0.4f};
        Paint(spike, spikeMesh, kSpikeColor);
    }
}

}  // namespace Plummet

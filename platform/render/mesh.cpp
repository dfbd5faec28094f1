/*
 * Builds triangle meshes and checks the lists they are made from. The Make functions fill a vertex
 * list and an index list, with triangles wound counter-clockwise from outside, and hand both to
 * the Mesh constructor, which empties lists it cannot use, measures the bounds and gives the mesh
 * its serial. Box, Sphere, Quad and Cylinder keep what they build in function-local statics, so
 * equal requests share one mesh; RoundedBox builds a new one on each call.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "platform/core/log.h"

namespace platform {

Mesh::Mesh(std::vector<Vertex> v, std::vector<uint16_t> i) : vertices(std::move(v)), indices(std::move(i)) {
    static std::atomic<uint64_t> made{0};
    serial = ++made;
    // Indices are 16-bit, which is why the vertex count is capped. Breaking either rule empties
    // both lists, so the mesh still exists but has no triangles.
    if (indices.size() % 3 != 0 || vertices.size() > 65535) {
        Log::Write("Mesh: needs whole triangles and at most 65535 vertices; left empty");
        vertices.clear();
        indices.clear();
    }
    indices.erase(std::remove_if(indices.begin(), indices.end(), [&](uint16_t k) { return k >= vertices.size(); }), indices.end());
    indices.resize(indices.size() / 3 * 3);
    if (vertices.empty()) return;
    // Starting from a real vertex and not from zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    boundsMin = boundsMax = vertices[0].position;
    for (const Vertex& vertex : vertices) {
        const Vec3& p = vertex.position;
        boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
        boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
    }
}

namespace {

using VertexList = std::vector<Mesh::Vertex>;
using IndexList = std::vector<uint16_t>;

// Adds a flat quad a b c d (counter-clockwise seen from outside) with one normal.
void AddQuad(VertexList& v, IndexList& idx, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    // Taken before the four corners go in, so the pattern 0 1 2, 0 2 3 points at them: the second
    // face of a box has base 4 and adds 4 5 6, 4 6 7.
    auto base = static_cast<uint16_t>(v.size());
    for (Vec3 p : {a, b, c, d}) v.push_back({p, normal});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(base + k));
}

// Each face gets its own four corners, because a corner shared by three faces could hold only one
// normal. That makes 24 vertices and 36 indices.
std::shared_ptr<const Mesh> MakeBox() {
    VertexList v;
    IndexList idx;
    const float h = 0.5f;
    // One face per axis direction; corners listed counter-clockwise seen from outside.
    AddQuad(v, idx, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(v, idx, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(v, idx, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(v, idx, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    AddQuad(v, idx, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(v, idx, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

// Starts from the 12 corners and 20 faces of an icosahedron and splits each triangle in four per
// level. Detail 4 gives 5120 faces and 2562 vertices, well inside 16-bit indices.
std::shared_ptr<const Mesh> MakeSphere(int detail) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : points) p = p.Normalized();
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                             {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int level = 0; level < detail; ++level) {
        // Each edge's middle point, kept with the edge's lower vertex: a vertex has at most six edges,
        // so a short list per vertex finds it with no tree of pairs to build.
        struct Edges {
            std::array<std::pair<int, int>, 6> toMiddle;  // (higher vertex, middle point)
            int count = 0;
        };
        // Sized for the points that exist when the level starts. That is enough, since middle is
        // asked only about corners of the current faces; the points it adds become corners in the
        // next level.
        std::vector<Edges> middles(points.size());
        auto middle = [&](int a, int b) {
            // Ordering the pair gives an edge one key whichever way round a triangle walks it, so
            // the two triangles beside it get the same middle point and no crack opens.
            auto [low, high] = std::minmax(a, b);
            Edges& edges = middles[static_cast<size_t>(low)];
            for (int i = 0; i < edges.count; ++i)
                if (edges.toMiddle[static_cast<size_t>(i)].first == high) return edges.toMiddle[static_cast<size_t>(i)].second;
            points.push_back(((points[a] + points[b]) * 0.5f).Normalized());
            int index = static_cast<int>(points.size()) - 1;
            edges.toMiddle[static_cast<size_t>(edges.count++)] = {high, index};
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        finer.reserve(faces.size() * 4);
        for (auto [a, b, c] : faces) {
            int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.push_back({a, ab, ca});
            finer.push_back({b, bc, ab});
            finer.push_back({c, ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    VertexList v;
    for (Vec3 p : points) v.push_back({p * 0.5f, p});
    IndexList idx;
    for (auto [a, b, c] : faces)
        for (int k : {a, b, c}) idx.push_back(static_cast<uint16_t>(k));
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> MakeQuad() {
    VertexList v;
    IndexList idx;
    AddQuad(v, idx, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

// The wall and the two caps have separate vertices, so the rim stays a sharp edge. With n segments
// there are 4n + 4 vertices and 4n triangles: 100 and 96 for n = 24.
std::shared_ptr<const Mesh> MakeCylinder(int segments) {
    VertexList v;
    IndexList idx;
    const float r = 0.5f, h = 0.5f;
    auto around = [&](int i) {
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{std::cos(a), 0, std::sin(a)};
    };
    for (int i = 0; i <= segments; ++i) {
        Vec3 n = around(i);
        v.push_back({{n.x * r, -h, n.z * r}, n});
        v.push_back({{n.x * r, h, n.z * r}, n});
    }
    for (int i = 0; i < segments; ++i) {
        auto b0 = static_cast<uint16_t>(2 * i), t0 = static_cast<uint16_t>(2 * i + 1);
        auto b1 = static_cast<uint16_t>(2 * i + 2), t1 = static_cast<uint16_t>(2 * i + 3);
        for (uint16_t k : {b0, t0, t1, b0, t1, b1}) idx.push_back(k);
    }
    for (float side : {-1.0f, 1.0f}) {
        auto centre = static_cast<uint16_t>(v.size());
        v.push_back({{0, side * h, 0}, {0, side, 0}});
        for (int i = 0; i < segments; ++i) {
            Vec3 n = around(i);
            v.push_back({{n.x * r, side * h, n.z * r}, {0, side, 0}});
        }
        for (int i = 0; i < segments; ++i) {
            // The cap's ring has no repeated point, unlike the wall, so the modulo joins the last
            // to the first: with 24 segments, i = 23 gives centre + 24 and centre + 1.
            auto a = static_cast<uint16_t>(centre + 1 + i), b = static_cast<uint16_t>(centre + 1 + (i + 1) % segments);
            if (side > 0) for (uint16_t k : {centre, b, a}) idx.push_back(k);
            else for (uint16_t k : {centre, a, b}) idx.push_back(k);
        }
    }
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Box() {
    static const std::shared_ptr<const Mesh> mesh = MakeBox();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Sphere(int detail) {
    static std::array<std::shared_ptr<const Mesh>, 5> meshes;
    // Clamped before it is used as an index, so the array bounds hold and a request for 9 shares
    // the mesh of detail 4.
    detail = std::clamp(detail, 0, 4);
    if (!meshes[static_cast<size_t>(detail)]) meshes[static_cast<size_t>(detail)] = MakeSphere(detail);
    return meshes[static_cast<size_t>(detail)];
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    static const std::shared_ptr<const Mesh> mesh = MakeQuad();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder(int segments) {
    static std::map<int, std::shared_ptr<const Mesh>> meshes;
    segments = std::clamp(segments, 3, 256);
    auto& mesh = meshes[segments];
    if (!mesh) mesh = MakeCylinder(segments);
    return mesh;
}

// Lays a grid over each of the six faces of the sharp box, then pulls the grid points onto the
// rounded surface: it finds the nearest point of an inner box, smaller by the radius on all sides,
// and steps the radius out from there.
std::shared_ptr<const Mesh> Mesh::RoundedBox(Vec3 size, float radius, int segments) {
    size = {std::max(size.x, 1e-4f), std::max(size.y, 1e-4f), std::max(size.z, 1e-4f)};
    const Vec3 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // At 16 steps an axis has at most 34 grid lines, so the six faces need no more than 6 * 34 *
    // 34 = 6936 vertices and fit 16-bit indices.
    segments = std::clamp(segments, 1, 16);
    const Vec3 inner = half - Vec3{radius, radius, radius};
    // Grid lines of one axis: the rounded band at each end in `segments` steps, one cell between.
    auto ticks = [&](float h, float in) {
        std::vector<float> t;
        for (int i = 0; i <= segments; ++i) t.push_back(-h + (h - in) * static_cast<float>(i) / static_cast<float>(segments));
        for (int i = 0; i <= segments; ++i) t.push_back(in + (h - in) * static_cast<float>(i) / static_cast<float>(segments));
        // Joins grid lines that coincide, which would make triangles of no area: with radius 0
        // each band shrinks to one line, and with the radius at half the side the two middle lines
        // meet.
        t.erase(std::unique(t.begin(), t.end(), [](float a, float b) { return std::fabs(a - b) < 1e-6f; }), t.end());
        return t;
    };
    const float halves[3] = {half.x, half.y, half.z};
    const float inners[3] = {inner.x, inner.y, inner.z};
    VertexList v;
    IndexList idx;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // Face axes u, w such that u x w points along the outward normal.
            int u = (axis + 1) % 3, w = (axis + 2) % 3;
            if (side < 0) std::swap(u, w);
            std::vector<float> tu = ticks(halves[u], inners[u]), tw = ticks(halves[w], inners[w]);
            auto base = static_cast<uint16_t>(v.size());
            for (float a : tu) {
                for (float b : tw) {
                    float p[3];
                    p[axis] = side * halves[axis];
                    p[u] = a;
                    p[w] = b;
                    Vec3 point{p[0], p[1], p[2]};
                    // With half sides 0.5 and radius 0.2, the edge point (0.5, 0.5, 0) has q =
                    // (0.3, 0.3, 0), so it moves to about (0.441, 0.441, 0) with a diagonal
                    // normal. A point on the flat part stays where it is.
                    Vec3 q{std::clamp(point.x, -inner.x, inner.x), std::clamp(point.y, -inner.y, inner.y), std::clamp(point.z, -inner.z, inner.z)};
                    Vec3 out = point - q;
                    float n3[3] = {0, 0, 0};
                    n3[axis] = side;
                    // With radius 0 the point and q coincide and have no direction between them,
                    // so the face's own normal is used.
                    Vec3 normal = out.Length() > 1e-6f ? out.Normalized() : Vec3{n3[0], n3[1], n3[2]};
                    v.push_back({radius > 0 ? q + normal * radius : point, normal});
                }
            }
            const int nu = static_cast<int>(tu.size()), nw = static_cast<int>(tw.size());
            for (int i = 0; i + 1 < nu; ++i) {
                for (int j = 0; j + 1 < nw; ++j) {
                    auto at = [&](int a, int b) { return static_cast<uint16_t>(base + a * nw + b); };
                    for (uint16_t k : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)}) idx.push_back(k);
                }
            }
        }
    }
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

}  // namespace platform

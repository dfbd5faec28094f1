#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// A triangle mesh in its own space: positions with per-vertex normals, triangles wound counter-clockwise
// when seen from outside. Shared and immutable once made. The 3D pass draws a mesh as one convex piece
// (its front faces never cover each other), so every mesh made here is convex.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    Mesh(std::vector<Vertex> vertices, std::vector<uint16_t> indices);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint16_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Vec3 BoundsMin() const { return boundsMin; }
    Vec3 BoundsMax() const { return boundsMax; }
    // Unique to this mesh in the process (a freed mesh's address may come back; its serial never does).
    uint64_t Serial() const { return serial; }

    // Unit size around the origin: a cube of side 1, a sphere of diameter 1 (an icosphere subdivided
    // `detail` times, 0..4), a quad of side 1 in the xy plane facing -z, a cylinder of diameter 1 and
    // height 1 along y.
    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere(int detail = 2);
    static std::shared_ptr<const Mesh> Quad();
    static std::shared_ptr<const Mesh> Cylinder(int segments = 24);
    // A box of this size whose edges and corners are rounded with this radius (clamped to half the
    // smallest side), each rounding in `segments` steps.
    static std::shared_ptr<const Mesh> RoundedBox(Vec3 size, float radius, int segments = 3);

private:
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Vec3 boundsMin;
    Vec3 boundsMax;
    uint64_t serial = 0;
};

}  // namespace platform

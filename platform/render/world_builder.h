#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace platform {

class Engine;
class Mesh;
struct Material;

// How a piece is filled: plain colour, or one of the two discs of the 3D pass's disc texture.
enum class WorldLook { Solid, SoftDisc, RoundDisc };

// One piece of the 3D frame, drawn whole: a mesh, a shadow or a particle. Convex pieces need no order
// among their own front faces, so only pieces are sorted.
struct WorldPiece {
    Vec3 boundsMin, boundsMax;  // world space
    float depth = 0;            // the bounds' centre along the view
    int firstVertex = 0, vertexCount = 0;
    float left = 0, top = 0, right = 0, bottom = 0;  // pixels, y down
    WorldLook look = WorldLook::Solid;
    bool blend = false;
    const void* source = nullptr;  // the component that made it
    uint64_t key = 0;              // stays the same while the piece would be built the same
};

// Builds a frame of the 3D world on the CPU: culls what lies outside the view, lights, clips at the
// near plane, drops back faces, and orders the pieces back to front. The order comes from the pieces'
// bounds: where two pieces overlap on screen, a plane between their bounds tells which is nearer the
// eye, so a ball beside a wall or on a tile is ordered by where it is, not by a centre distance that
// a long wall or a flat tile gets wrong. The overlapping pairs are found on a grid over the screen, so a
// build takes time in proportion to its pieces and their overlaps; buffers are kept between frames, so
// a build of as many pieces as the last allocates nothing.
class WorldBuilder {
public:
    WorldBuilder() = default;
    explicit WorldBuilder(Engine&) {}

    struct Batch {
        int firstVertex = 0, vertexCount = 0;
        WorldLook look = WorldLook::Solid;
        bool blend = false;
    };

    // The engine's first enabled camera over a view of this size; false (and nothing built) when none.
    bool Build(Engine& engine, int pixelWidth, int pixelHeight);

    // Parts of Build, for other layers' drawables and for tests.
    void Begin(const CameraView& view);
    void SetLight(Vec3 direction, Color color, float intensity, Color ambient);
    void AddMesh(const Mesh& mesh, const Material& material, Vec3 position, Quat rotation, Vec3 scale, const void* source = nullptr);
    // A camera-facing square of this side, turned by `rotation` degrees on screen.
    void AddBillboard(Vec3 centre, float size, Color color, WorldLook look = WorldLook::SoftDisc, float rotation = 0,
                      const void* source = nullptr);
    // A level disc (a contact shadow) of this radius, drawn with the soft disc.
    void AddGroundDisc(Vec3 centre, float radius, Color color, const void* source = nullptr);
    // Orders the pieces and lays out their triangles and batches.
    void Finish();

    const CameraView& View() const { return view; }
    std::optional<Color> background;
    const std::vector<WorldPiece>& Pieces() const { return pieces; }
    // Indices into Pieces(), back to front.
    const std::vector<int>& Order() const { return order; }
    const std::vector<SDL_Vertex>& Vertices() const { return output; }
    const std::vector<Batch>& Batches() const { return batches; }
    int TriangleCount() const { return static_cast<int>(output.size() / 3); }
    // Stays the same while the built world would draw the same triangles: the pieces' keys in drawing
    // order and the background, so nothing is hashed vertex by vertex.
    uint64_t Signature() const { return signature; }

    // The texture coordinates of the two discs in the disc texture (left half soft, right half round).
    static constexpr int kDiscTextureWidth = 128;
    static constexpr int kDiscTextureHeight = 64;
    static void PaintDiscTexture(uint32_t* argb);

private:
    struct ViewVertex {
        Vec3 p;
        Color c;
        Vec2 uv;
        SDL_Color bytes;  // c as the vertex's colour bytes
    };
    // A mesh piece before the view and its place: its vertices turned and scaled, lit, and its faces'
    // normals and flat colours. The same mesh, colour, turn, scale and light give the same wherever the
    // piece and the camera are, so a camera that moves every frame (one following the falling ball) and
    // what rides with it are only placed and projected again.
    struct LitMesh {
        uint64_t key = 0;
        int firstVertex = 0, firstFace = 0;
    };
    struct LitFace {
        Vec3 normal;  // not normalised; turned over for a mirrored scale
        Color flat;
        SDL_Color flatBytes;
    };
    // This build's lit form of the mesh, copied from the last build's when its key is there, else made.
    LitMesh LightMesh(const Mesh& mesh, const Material& material, Quat rotation, Vec3 scale, uint64_t key);
    Color Shade(Vec3 normal, const Color& base) const;
    void EmitTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c);
    void EmitVertex(const ViewVertex& v);
    bool OpenPiece(Vec3 boundsMin, Vec3 boundsMax, WorldLook look, bool blend, const void* source, uint64_t key);
    // Copies the triangles of the last build's piece with this key, when there is one.
    bool ReusePiece(uint64_t key);
    void UpdateContextKey();
    struct KeySlot {
        uint64_t key = 0;
        int index = -1;  // none
    };
    // Open addressing in a table at least twice the items' number, kept between builds.
    template <typename Keyed>
    static void IndexByKey(const std::vector<Keyed>& items, std::vector<KeySlot>& slots);
    // The first item with this key in a table IndexByKey made; -1 when none.
    static int FindKey(const std::vector<KeySlot>& slots, uint64_t key);
    // Adds a key at an index one past the last added, growing the table to stay at most half full.
    static void AddKey(std::vector<KeySlot>& slots, uint64_t key, int index);
    void ClosePiece();
    bool DrawnBefore(const WorldPiece& a, const WorldPiece& b) const;
    // The pairs of pieces whose screen rectangles overlap, each with the order it needs, into edges.
    void FindOverlaps();
    void Sort();
    // The pieces' triangles back to front, in batches.
    void Lay();

    CameraView view;
    Vec3 toLight{0, 1, 0};
    Color lightColor{1.0f, 0.97f, 0.92f, 1};
    Color ambientColor{0.42f, 0.44f, 0.54f, 1};

    std::vector<WorldPiece> pieces;
    std::vector<SDL_Vertex> raw;     // pieces' triangles, in building order
    // The last build, whose pieces a new one copies where their keys match, and its keys in building
    // order: the same keys give the same order and output, so sorting is skipped.
    std::vector<WorldPiece> lastPieces;
    std::vector<SDL_Vertex> lastRaw;
    std::vector<KeySlot> lastSlots;  // the last pieces by key
    std::vector<uint64_t> lastKeys;
    uint64_t contextKey = 0;  // the view and the light every piece is built under
    uint64_t lightKey = 0;    // the light alone
    // The lit meshes of this build and of the last, kept the same way as the pieces.
    std::vector<LitMesh> litMeshes, lastLitMeshes;
    std::vector<Vec3> litTurned, lastLitTurned;
    std::vector<Color> litShade, lastLitShade;  // per vertex, for smooth materials
    std::vector<SDL_Color> litShadeBytes, lastLitShadeBytes;
    std::vector<LitFace> litFaces, lastLitFaces;
    std::vector<KeySlot> litSlots, lastLitSlots;
    uint64_t signature = 0;
    std::vector<SDL_Vertex> output;  // the same, back to front
    std::vector<int> order;
    std::vector<Batch> batches;
    std::vector<ViewVertex> meshView;
    std::vector<Vec3> meshWorld;
    // Sorting scratch.
    struct CellSpan {
        int column0, row0, column1, row1;
    };
    std::vector<CellSpan> pieceCells;
    std::vector<size_t> cellStart, cellFill;
    std::vector<int> cellPieces, byFarthest;
    std::vector<std::pair<int, int>> edges;
    std::vector<int> edgeStart, edgeTargets, indegree, heap;
    std::vector<char> placed;
};

}  // namespace platform

#include "platform/render/world_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/world_drawable.h"

namespace platform {

namespace {

// Light from above, in front of and a little right of a view looking along +z.
const Vec3 kDefaultLightDirection = Vec3{-0.32f, -0.77f, 0.56f}.Normalized();

float Axis(const Vec3& v, int k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

// v (0..1) as a colour byte, halves rounded up as std::lround rounds them: a double holds p + 0.5
// exactly, and the browser build then makes no libc call per vertex and channel.
uint8_t Byte(float v) { return static_cast<uint8_t>(static_cast<double>(std::clamp(v, 0.0f, 1.0f) * 255.0f) + 0.5); }
SDL_Color Bytes(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// True when a sphere in view space lies wholly outside the view.
bool OutsideView(const CameraView& v, Vec3 c, float r) {
    if (c.z + r < v.nearPlane || c.z - r > v.farPlane) return true;
    // Without perspective the tanHalf values serve directly as the half width and half height of
    // the view, the same at any distance.
    if (v.orthographic) return std::fabs(c.x) - r > v.tanHalfX || std::fabs(c.y) - r > v.tanHalfY;
    // Scaling by these turns the offset from a slanted side plane into a true distance that can be
    // compared with the radius. With tanHalfX 1, a sphere at x 5, z 3 is (5 - 3) * 0.707 = 1.41
    // outside, so radius 1 is culled and radius 2 is kept.
    const float nx = 1.0f / std::sqrt(1 + v.tanHalfX * v.tanHalfX), ny = 1.0f / std::sqrt(1 + v.tanHalfY * v.tanHalfY);
    return (std::fabs(c.x) - c.z * v.tanHalfX) * nx > r || (std::fabs(c.y) - c.z * v.tanHalfY) * ny > r;
}

// Mixes what decides a piece's triangles into a key, a word at a time.
struct KeyMix {
    uint64_t value = 0x84222325CBF29CE4ull;
    void Word(uint64_t v) {
        // The multiplication spreads low bits upwards and the shift brings high bits back down.
        // The result depends on the order of the words, so callers must feed the same fields in
        // the same order.
        value = (value ^ v) * 0x9E3779B97F4A7C15ull;
        value ^= value >> 29;
    }
    void Float(float f) {
        // Hashes the exact bits, so even 0 and -0 give different keys; that only costs a rebuild,
        // never a wrong copy.
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Word(bits);
    }
    void Vec(const Vec3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    void Rgba(const Color& c) {
        Float(c.r);
        Float(c.g);
        Float(c.b);
        Float(c.a);
    }
};

}  // namespace

void WorldBuilder::Begin(const CameraView& v) {
    view = v;
    UpdateContextKey();
    // The pieces just built become the ones the next build may copy.
    std::swap(pieces, lastPieces);
    std::swap(raw, lastRaw);
    IndexByKey(lastPieces, lastSlots);
    pieces.clear();
    raw.clear();
    std::swap(litMeshes, lastLitMeshes);
    std::swap(litTurned, lastLitTurned);
    std::swap(litShade, lastLitShade);
    std::swap(litShadeBytes, lastLitShadeBytes);
    std::swap(litFaces, lastLitFaces);
    IndexByKey(lastLitMeshes, lastLitSlots);
    litMeshes.clear();
    litTurned.clear();
    litSlots.assign(16, KeySlot{});
    litShade.clear();
    litShadeBytes.clear();
    litFaces.clear();
    background.reset();
    SetLight(kDefaultLightDirection, Color{1.0f, 0.97f, 0.92f, 1}, 1, Color{0.42f, 0.44f, 0.54f, 1});
}

void WorldBuilder::SetLight(Vec3 direction, Color color, float intensity, Color ambient) {
    Vec3 d = direction.Normalized();
    toLight = d.Length() > 0 ? -d : -kDefaultLightDirection;
    lightColor = {color.r * intensity, color.g * intensity, color.b * intensity, 1};
    ambientColor = ambient;
    KeyMix k;
    k.Vec(toLight);
    k.Rgba(lightColor);
    k.Rgba(ambientColor);
    lightKey = k.value;
    UpdateContextKey();
}

// Vertices hold projected positions and lit colours, so every view and light value that affects
// them belongs here. One left out would let pieces built under the old value be copied.
void WorldBuilder::UpdateContextKey() {
    KeyMix k;
    k.Vec(view.eye);
    k.Vec(view.right);
    k.Vec(view.up);
    k.Vec(view.forward);
    k.Word(view.orthographic);
    for (float f : {view.nearPlane, view.farPlane, view.focal, view.centreX, view.centreY, view.halfWidth, view.halfHeight, view.tanHalfX,
                    view.tanHalfY})
        k.Float(f);
    k.Vec(toLight);
    k.Rgba(lightColor);
    k.Rgba(ambientColor);
    contextKey = k.value;
}

namespace {
size_t SlotOf(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask; }
}  // namespace

template <typename Keyed>
void WorldBuilder::IndexByKey(const std::vector<Keyed>& items, std::vector<KeySlot>& slots) {
    // No allocation per item, and the first item of a key is the one found.
    size_t size = 16;
    while (size < items.size() * 2) size *= 2;
    slots.assign(size, KeySlot{});
    const size_t mask = size - 1;
    for (size_t i = 0; i < items.size(); ++i) {
        const uint64_t key = items[i].key;
        size_t at = SlotOf(key, mask);
        while (slots[at].index >= 0 && slots[at].key != key) at = (at + 1) & mask;
        if (slots[at].index < 0) slots[at] = {key, static_cast<int>(i)};
    }
}

void WorldBuilder::AddKey(std::vector<KeySlot>& slots, uint64_t key, int index) {
    if (static_cast<size_t>(index + 1) * 2 > slots.size()) {
        // Grown to keep it at most half full; the entries are indices 0 to index - 1.
        std::vector<KeySlot> old;
        old.swap(slots);
        slots.assign(old.size() * 2, KeySlot{});
        for (const KeySlot& slot : old)
            if (slot.index >= 0) AddKey(slots, slot.key, slot.index);
    }
    const size_t mask = slots.size() - 1;
    size_t at = SlotOf(key, mask);
    while (slots[at].index >= 0 && slots[at].key != key) at = (at + 1) & mask;
    if (slots[at].index < 0) slots[at] = {key, index};
}

int WorldBuilder::FindKey(const std::vector<KeySlot>& slots, uint64_t key) {
    const size_t mask = slots.size() - 1;
    for (size_t at = SlotOf(key, mask);; at = (at + 1) & mask) {
        if (slots[at].index < 0) return -1;
        if (slots[at].key == key) return slots[at].index;
    }
}

bool WorldBuilder::ReusePiece(uint64_t key) {
    const int found = FindKey(lastSlots, key);
    if (found < 0) return false;
    const WorldPiece& old = lastPieces[static_cast<size_t>(found)];
    WorldPiece& piece = pieces.back();
    raw.insert(raw.end(), lastRaw.begin() + old.firstVertex, lastRaw.begin() + old.firstVertex + old.vertexCount);
    piece.left = old.left;
    piece.top = old.top;
    piece.right = old.right;
    piece.bottom = old.bottom;
    return true;
}

Color WorldBuilder::Shade(Vec3 n, const Color& base) const {
    // Between the ambient level (faces turned away) and full light (faces turned to it): a white light
    // of intensity 1 never washes a colour out.
    float d = std::max(0.0f, n.Dot(toLight));
    return {base.r * (ambientColor.r + (1 - ambientColor.r) * lightColor.r * d), base.g * (ambientColor.g + (1 - ambientColor.g) * lightColor.g * d),
            base.b * (ambientColor.b + (1 - ambientColor.b) * lightColor.b * d), base.a};
}

// Tests the sphere around the bounding box, which may keep a piece that is just out of view but
// does not drop a visible one. On false nothing was pushed, so the caller must neither emit
// vertices nor call ClosePiece.
bool WorldBuilder::OpenPiece(Vec3 lo, Vec3 hi, WorldLook look, bool blend, const void* source, uint64_t key) {
    Vec3 centre = (lo + hi) * 0.5f;
    Vec3 c = view.ToView(centre);
    if (OutsideView(view, c, (hi - lo).Length() * 0.5f)) return false;
    WorldPiece piece;
    piece.boundsMin = lo;
    piece.boundsMax = hi;
    piece.depth = c.z;
    piece.firstVertex = static_cast<int>(raw.size());
    piece.look = look;
    piece.blend = blend;
    piece.source = source;
    piece.key = key;
    // An inside-out rectangle, so the first vertex emitted sets all four sides.
    piece.left = piece.top = 1e30f;
    piece.right = piece.bottom = -1e30f;
    pieces.push_back(piece);
    return true;
}

// A piece left with no triangles, because they were all turned away or clipped, is removed. It
// added nothing to raw, so there is nothing to undo there.
void WorldBuilder::ClosePiece() {
    WorldPiece& piece = pieces.back();
    piece.vertexCount = static_cast<int>(raw.size()) - piece.firstVertex;
    if (piece.vertexCount == 0) pieces.pop_back();
}

void WorldBuilder::EmitVertex(const ViewVertex& v) {
    Vec2 p = view.Project(v.p);
    WorldPiece& piece = pieces.back();
    piece.left = std::min(piece.left, p.x);
    piece.right = std::max(piece.right, p.x);
    piece.top = std::min(piece.top, p.y);
    piece.bottom = std::max(piece.bottom, p.y);
    raw.push_back(SDL_Vertex{{p.x, p.y}, v.bytes, {v.uv.x, v.uv.y}});
}

// Clips a view-space triangle at the near plane (keeping z >= near) and emits what is left.
void WorldBuilder::EmitTriangle(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c) {
    const float n = view.nearPlane;
    const ViewVertex* in[3] = {&a, &b, &c};
    int inside = (a.p.z >= n) + (b.p.z >= n) + (c.p.z >= n);
    if (inside == 3) {
        EmitVertex(a);
        EmitVertex(b);
        EmitVertex(c);
        return;
    }
    if (inside == 0) return;
    ViewVertex poly[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& p = *in[i];
        const ViewVertex& q = *in[(i + 1) % 3];
        bool pIn = p.p.z >= n, qIn = q.p.z >= n;
        if (pIn) poly[count++] = p;
        if (pIn != qIn) {
            float t = (n - p.p.z) / (q.p.z - p.p.z);
            ViewVertex m;
            m.p = Lerp(p.p, q.p, t);
            m.p.z = n;
            m.c = p.c.Lerp(q.c, t);
            m.bytes = Bytes(m.c);
            m.uv = p.uv + (q.uv - p.uv) * t;
            poly[count++] = m;
        }
    }
    for (int i = 1; i + 1 < count; ++i) {
        EmitVertex(poly[0]);
        EmitVertex(poly[i]);
        EmitVertex(poly[i + 1]);
    }
}

void WorldBuilder::AddMesh(const Mesh& mesh, const Material& material, Vec3 position, Quat rotation, Vec3 scale, const void* source) {
    if (mesh.Vertices().empty() || material.color.a <= 0.0f) return;
    // World bounds of the turned, scaled mesh bounds.
    Vec3 localCentre = (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f;
    Vec3 extent = (mesh.BoundsMax() - mesh.BoundsMin()).Scaled(scale) * 0.5f;
    extent = {std::fabs(extent.x), std::fabs(extent.y), std::fabs(extent.z)};
    Vec3 centre = position + rotation.Rotate(localCentre.Scaled(scale));
    Vec3 ax = rotation.Rotate({1, 0, 0}), ay = rotation.Rotate({0, 1, 0}), az = rotation.Rotate({0, 0, 1});
    Vec3 half{std::fabs(ax.x) * extent.x + std::fabs(ay.x) * extent.y + std::fabs(az.x) * extent.z,
              std::fabs(ax.y) * extent.x + std::fabs(ay.y) * extent.y + std::fabs(az.y) * extent.z,
              std::fabs(ax.z) * extent.x + std::fabs(ay.z) * extent.y + std::fabs(az.z) * extent.z};
    const bool blend = material.color.a < 1.0f;
    // The same mesh, colour and placement under the same view and light is built the same: copied.
    KeyMix shape;
    shape.Word(mesh.Serial());
    shape.Rgba(material.color);
    shape.Word(material.smooth);
    shape.Float(rotation.x);
    shape.Float(rotation.y);
    shape.Float(rotation.z);
    shape.Float(rotation.w);
    shape.Vec(scale);
    KeyMix key;
    key.Word(contextKey);
    key.Word(shape.value);
    key.Vec(position);
    if (!OpenPiece(centre - half, centre + half, WorldLook::Solid, blend, source, key.value)) return;
    if (ReusePiece(key.value)) {
        ClosePiece();
        return;
    }
    // The same without the view or the place: what a moving camera or a sliding piece leaves as it was.
    KeyMix litKey;
    litKey.Word(lightKey);
    litKey.Word(shape.value);
    const LitMesh lit = LightMesh(mesh, material, rotation, scale, litKey.value);
    const size_t vertexCount = mesh.Vertices().size();
    meshView.resize(vertexCount);
    meshWorld.resize(vertexCount);
    const Vec3* turned = litTurned.data() + lit.firstVertex;
    const Color* shade = litShade.data() + lit.firstVertex;
    const SDL_Color* shadeBytes = litShadeBytes.data() + lit.firstVertex;
    const Vec3* world = meshWorld.data();
    for (size_t i = 0; i < vertexCount; ++i) {
        meshWorld[i] = position + turned[i];
        meshView[i].p = view.ToView(meshWorld[i]);
        meshView[i].uv = {0, 0};
        if (material.smooth) {
            meshView[i].c = shade[i];
            meshView[i].bytes = shadeBytes[i];
        }
    }
    const auto& indices = mesh.Indices();
    const LitFace* face = litFaces.data() + lit.firstFace;
    for (size_t t = 0; t + 2 < indices.size(); t += 3, ++face) {
        const uint16_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        float facing = view.orthographic ? face->normal.Dot(view.forward) : face->normal.Dot(world[i0] - view.eye);
        if (facing >= 0) continue;
        if (!material.smooth) {
            for (uint16_t i : {i0, i1, i2}) {
                meshView[i].c = face->flat;
                meshView[i].bytes = face->flatBytes;
            }
        }
        EmitTriangle(meshView[i0], meshView[i1], meshView[i2]);
    }
    ClosePiece();
}

WorldBuilder::LitMesh WorldBuilder::LightMesh(const Mesh& mesh, const Material& material, Quat rotation, Vec3 scale, uint64_t key) {
    // Pieces of one mesh, colour and turn (a row of bars) share one lit form.
    if (const int found = FindKey(litSlots, key); found >= 0) return litMeshes[static_cast<size_t>(found)];
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    const size_t faceCount = indices.size() / 3;
    litMeshes.push_back({key, static_cast<int>(litTurned.size()), static_cast<int>(litFaces.size())});
    AddKey(litSlots, key, static_cast<int>(litMeshes.size()) - 1);
    if (const int found = FindKey(lastLitSlots, key); found >= 0) {
        const LitMesh& old = lastLitMeshes[static_cast<size_t>(found)];
        auto copy = [](const auto& from, auto& to, int first, size_t count) { to.insert(to.end(), from.begin() + first, from.begin() + first + static_cast<long>(count)); };
        copy(lastLitTurned, litTurned, old.firstVertex, vertices.size());
        copy(lastLitShade, litShade, old.firstVertex, vertices.size());
        copy(lastLitShadeBytes, litShadeBytes, old.firstVertex, vertices.size());
        copy(lastLitFaces, litFaces, old.firstFace, faceCount);
        return litMeshes.back();
    }
    const Vec3 inverseScale{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
    for (const auto& vertex : vertices) {
        litTurned.push_back(rotation.Rotate(vertex.position.Scaled(scale)));
        const Color shade = material.smooth ? Shade(rotation.Rotate(vertex.normal.Scaled(inverseScale)).Normalized(), material.color) : Color{};
        litShade.push_back(shade);
        litShadeBytes.push_back(Bytes(shade));
    }
    // A mirrored scale turns the winding over.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Normals from the turned mesh, before it is placed, so a piece's faces light the same wherever it is.
    const Vec3* turned = litTurned.data() + litMeshes.back().firstVertex;
    for (size_t t = 0; t < faceCount; ++t) {
        const Vec3 &w0 = turned[indices[3 * t]], &w1 = turned[indices[3 * t + 1]], &w2 = turned[indices[3 * t + 2]];
        Vec3 g = (w1 - w0).Cross(w2 - w0);
        if (mirrored) g = -g;
        const Color flat = material.smooth ? Color{} : Shade(g.Normalized(), material.color);
        litFaces.push_back({g, flat, Bytes(flat)});
    }
    return litMeshes.back();
}

namespace {
// Texture coordinates of a disc: the soft one fills the left half, the round one the right.
Vec2 DiscUv(WorldLook look, float u, float v) {
    float x0 = look == WorldLook::RoundDisc ? 0.5f : 0.0f;
    return {x0 + u * 0.5f, v};
}
}  // namespace

void WorldBuilder::AddBillboard(Vec3 centre, float size, Color color, WorldLook look, float rotation, const void* source) {
    if (size <= 0 || color.a <= 0.0f) return;
    const float h = size * 0.5f;
    Vec3 half{h, h, h};
    KeyMix key;
    key.Word(contextKey);
    key.Word(0xB1);
    key.Vec(centre);
    key.Float(size);
    key.Rgba(color);
    key.Word(static_cast<uint64_t>(look));
    key.Float(rotation);
    if (!OpenPiece(centre - half, centre + half, look, look != WorldLook::Solid || color.a < 1.0f, source, key.value)) return;
    float turn = rotation * 3.14159265f / 180.0f;
    float cs = std::cos(turn) * h, sn = std::sin(turn) * h;
    // In view space a camera-facing square only moves in x and y.
    Vec3 c = view.ToView(centre);
    Vec3 r{cs, -sn, 0}, u{sn, cs, 0};
    ViewVertex q[4];
    const Vec2 corners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    const Vec3 offsets[4] = {-r - u, -r + u, r + u, r - u};
    const SDL_Color bytes = Bytes(color);
    for (int i = 0; i < 4; ++i) q[i] = {c + offsets[i], color, DiscUv(look, corners[i].x, corners[i].y), bytes};
    EmitTriangle(q[0], q[1], q[2]);
    EmitTriangle(q[0], q[2], q[3]);
    ClosePiece();
}

void WorldBuilder::AddGroundDisc(Vec3 centre, float radius, Color color, const void* source) {
    if (radius <= 0 || color.a <= 0.0f) return;
    KeyMix key;
    key.Word(contextKey);
    key.Word(0xD1);
    key.Vec(centre);
    key.Float(radius);
    key.Rgba(color);
    if (!OpenPiece(centre - Vec3{radius, 0, radius}, centre + Vec3{radius, 0, radius}, WorldLook::SoftDisc, true, source, key.value)) return;
    // Seen from above a level disc is a trapezoid; a 4 x 4 grid keeps the texture's affine mapping true.
    constexpr int kCells = 4;
    const SDL_Color bytes = Bytes(color);
    ViewVertex grid[kCells + 1][kCells + 1];
    for (int i = 0; i <= kCells; ++i) {
        for (int j = 0; j <= kCells; ++j) {
            float u = static_cast<float>(i) / kCells, v = static_cast<float>(j) / kCells;
            Vec3 w = centre + Vec3{(u - 0.5f) * 2 * radius, 0, (0.5f - v) * 2 * radius};
            grid[i][j] = {view.ToView(w), color, DiscUv(WorldLook::SoftDisc, u, v), bytes};
        }
    }
    // Only the top side is shown.
    bool fromAbove = view.orthographic ? view.forward.y < 0 : view.eye.y > centre.y;
    for (int i = 0; i < kCells; ++i) {
        for (int j = 0; j < kCells; ++j) {
            if (!fromAbove) continue;
            EmitTriangle(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1]);
            EmitTriangle(grid[i][j], grid[i + 1][j + 1], grid[i][j + 1]);
        }
    }
    ClosePiece();
}

bool WorldBuilder::Build(Engine& engine, int pixelWidth, int pixelHeight) {
    RenderWorld& world = engine.Extension<RenderWorld>();
    Camera* camera = nullptr;
    for (auto& e : world.cameras)
        if (e.item && e.item->isActiveAndEnabled()) {
            camera = e.item;
            break;
        }
    if (!camera) {
        pieces.clear();
        lastPieces.clear();
        lastKeys.clear();
        litMeshes.clear();
        lastLitMeshes.clear();
        output.clear();
        order.clear();
        batches.clear();
        signature = 0;
        return false;
    }
    camera->SetPixelSize(pixelWidth, pixelHeight);
    Begin(CameraView::Of(*camera, pixelWidth, pixelHeight));
    background = camera->backgroundColor;
    for (auto& e : world.lights) {
        Light* light = e.item;
        if (!light || !light->isActiveAndEnabled()) continue;
        SetLight(light->transform() ? light->transform()->Forward() : kDefaultLightDirection, light->color, light->intensity, light->ambient);
        break;
    }
    for (auto& e : world.renderers) {
        MeshRenderer* r = e.item;
        Transform* t = r ? r->transform() : nullptr;
        if (!t || !r->mesh || !r->isActiveAndEnabled()) continue;
        AddMesh(*r->mesh, r->material(), t->GetPosition(), t->GetRotation(), t->LossyScale(), r);
    }
    for (auto& e : world.shadows) {
        ContactShadow* s = e.item;
        Transform* t = s ? s->transform() : nullptr;
        if (!t || !s->isActiveAndEnabled()) continue;
        Vec3 p = t->GetPosition();
        float surface = s->SurfaceHeight();
        // The caster's lowest point, from its mesh when it has one (a resting ball touches the surface).
        float bottom = p.y - s->radius;
        if (MeshRenderer* r = s->GetComponent<MeshRenderer>(); r && r->mesh) bottom = p.y + r->mesh->BoundsMin().y * t->LossyScale().y;
        float lift = std::max(0.0f, bottom - surface);
        float spread = 1.0f / (1.0f + 0.5f * lift);
        AddGroundDisc({p.x, surface + 0.01f, p.z}, s->radius * spread, Color{0.02f, 0.02f, 0.08f, s->opacity * spread * spread}, s);
    }
    for (auto& e : world.drawables)
        if (e.item && e.item->isActiveAndEnabled()) e.item->AddToWorld(*this);
    Finish();
    return true;
}

// Whether a must be drawn before b. The axis along which their bounds are furthest apart (or overlap
// least) gives a plane between them; the piece on the eye's side of it is the nearer one.
bool WorldBuilder::DrawnBefore(const WorldPiece& a, const WorldPiece& b) const {
    int best = 0;
    float bestGap = -1e30f;
    for (int k = 0; k < 3; ++k) {
        // Positive when the boxes are apart on this axis, negative by the depth of the overlap
        // otherwise. With a at x 0..1 and b at 3..4 the gap is 2 and the plane lies at x 2; an eye
        // at x 10 is on b's side, so a is drawn first.
        float gap = std::max(Axis(b.boundsMin, k) - Axis(a.boundsMax, k), Axis(a.boundsMin, k) - Axis(b.boundsMax, k));
        if (gap > bestGap) {
            bestGap = gap;
            best = k;
        }
    }
    const float aMid = (Axis(a.boundsMin, best) + Axis(a.boundsMax, best)) * 0.5f;
    const float bMid = (Axis(b.boundsMin, best) + Axis(b.boundsMax, best)) * 0.5f;
    const bool bHigher = bMid > aMid || (bMid == aMid && b.depth < a.depth);
    const float plane = (std::max(Axis(a.boundsMin, best), Axis(b.boundsMin, best)) + std::min(Axis(a.boundsMax, best), Axis(b.boundsMax, best))) * 0.5f;
    // An orthographic view has no meaningful eye side: looking towards smaller values on the axis
    // means the higher side is nearer.
    const bool higherSideNearer = view.orthographic ? Axis(view.forward, best) < 0 : Axis(view.eye, best) > plane;
    // The nearer piece goes last.
    return bHigher == higherSideNearer;
}

namespace {
// Whether two pieces' screen rectangles share pixels' room: only such pairs need an order.
bool Overlap(const WorldPiece& a, const WorldPiece& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}
}  // namespace

void WorldBuilder::FindOverlaps() {
    const int n = static_cast<int>(pieces.size());
    edges.clear();
    if (n < 2) return;
    // A grid of about one cell a piece over the pieces' screen rectangles, cut to a view's size around
    // the view: what lies further out shares the outer cells. Each piece joins the cells it covers, and
    // a pair that overlaps is met in the cell holding its overlap's top-left corner, so once.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const WorldPiece& p : pieces) {
        x0 = std::min(x0, p.left);
        y0 = std::min(y0, p.top);
        x1 = std::max(x1, p.right);
        y1 = std::max(y1, p.bottom);
    }
    const float w = 2 * view.centreX, h = 2 * view.centreY;
    x0 = std::max(x0, -w), y0 = std::max(y0, -h), x1 = std::min(x1, 2 * w), y1 = std::min(y1, 2 * h);
    const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(n))));
    const float toColumn = x1 > x0 ? static_cast<float>(side) / (x1 - x0) : 0, toRow = y1 > y0 ? static_cast<float>(side) / (y1 - y0) : 0;
    const float last = static_cast<float>(side - 1);
    auto cellOf = [last](float v) { return v >= last ? static_cast<int>(last) : v > 0 ? static_cast<int>(v) : 0; };
    auto column = [&](float x) { return cellOf((x - x0) * toColumn); };
    auto row = [&](float y) { return cellOf((y - y0) * toRow); };
    const size_t cells = static_cast<size_t>(side) * static_cast<size_t>(side);
    cellStart.assign(cells + 1, 0);
    pieceCells.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const WorldPiece& p = pieces[static_cast<size_t>(i)];
        CellSpan& span = pieceCells[static_cast<size_t>(i)];
        span = {column(p.left), row(p.top), column(p.right), row(p.bottom)};
        for (int r = span.row0; r <= span.row1; ++r)
            for (int c = span.column0; c <= span.column1; ++c) ++cellStart[static_cast<size_t>(r * side + c) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    cellPieces.resize(cellStart[cells]);
    cellFill.assign(cellStart.begin(), cellStart.end() - 1);
    for (int i = 0; i < n; ++i) {
        const CellSpan& span = pieceCells[static_cast<size_t>(i)];
        for (int r = span.row0; r <= span.row1; ++r)
            for (int c = span.column0; c <= span.column1; ++c) cellPieces[cellFill[static_cast<size_t>(r * side + c)]++] = i;
    }
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const size_t cell = static_cast<size_t>(r * side + c);
            for (size_t s = cellStart[cell]; s < cellStart[cell + 1]; ++s) {
                const int ia = cellPieces[s];
                const WorldPiece& a = pieces[static_cast<size_t>(ia)];
                for (size_t t = s + 1; t < cellStart[cell + 1]; ++t) {
                    const int ib = cellPieces[t];
                    const WorldPiece& b = pieces[static_cast<size_t>(ib)];
                    if (!Overlap(a, b) || column(std::max(a.left, b.left)) != c || row(std::max(a.top, b.top)) != r) continue;
                    // Asked with the piece further left first (then the one built first), as a sweep meets them.
                    const bool aFirst = a.left < b.left || (a.left == b.left && ia < ib);
                    const int first = aFirst ? ia : ib, second = aFirst ? ib : ia;
                    if (DrawnBefore(pieces[static_cast<size_t>(first)], pieces[static_cast<size_t>(second)])) edges.emplace_back(first, second);
                    else edges.emplace_back(second, first);
                }
            }
        }
}

void WorldBuilder::Sort() {
    const int n = static_cast<int>(pieces.size());
    FindOverlaps();
    edgeStart.assign(static_cast<size_t>(n) + 1, 0);
    indegree.assign(static_cast<size_t>(n), 0);
    for (auto [from, to] : edges) {
        ++edgeStart[static_cast<size_t>(from) + 1];
        ++indegree[static_cast<size_t>(to)];
    }
    for (int i = 0; i < n; ++i) edgeStart[static_cast<size_t>(i) + 1] += edgeStart[static_cast<size_t>(i)];
    edgeTargets.resize(edges.size());
    // Each piece's successors, laid out by piece (the heap's buffer serves as the write cursors).
    heap.assign(edgeStart.begin(), edgeStart.end() - 1);
    for (auto [from, to] : edges) edgeTargets[static_cast<size_t>(heap[static_cast<size_t>(from)]++)] = to;
    // Of the pieces free to go, the farthest goes first (ties: building order), so the result depends
    // only on where things are, and changes only where two pieces really change places.
    auto later = [&](int a, int b) {
        float da = pieces[static_cast<size_t>(a)].depth, db = pieces[static_cast<size_t>(b)].depth;
        return da < db || (da == db && a > b);
    };
    heap.clear();
    placed.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        if (indegree[static_cast<size_t>(i)] == 0) heap.push_back(i);
    std::make_heap(heap.begin(), heap.end(), later);
    order.clear();
    bool farthestSorted = false;
    size_t farthestNext = 0;
    while (static_cast<int>(order.size()) < n) {
        if (heap.empty()) {
            // Bounds that overlap can make a loop; the farthest piece left breaks it.
            if (!farthestSorted) {
                byFarthest.resize(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) byFarthest[static_cast<size_t>(i)] = i;
                std::sort(byFarthest.begin(), byFarthest.end(), [&](int a, int b) { return later(b, a); });
                farthestSorted = true;
            }
            while (placed[static_cast<size_t>(byFarthest[farthestNext])]) ++farthestNext;
            const int pick = byFarthest[farthestNext];
            indegree[static_cast<size_t>(pick)] = 0;
            heap.push_back(pick);
        }
        std::pop_heap(heap.begin(), heap.end(), later);
        int next = heap.back();
        heap.pop_back();
        if (placed[static_cast<size_t>(next)]) continue;
        placed[static_cast<size_t>(next)] = 1;
        order.push_back(next);
        for (int e = edgeStart[static_cast<size_t>(next)]; e < edgeStart[static_cast<size_t>(next) + 1]; ++e) {
            int to = edgeTargets[static_cast<size_t>(e)];
            if (!placed[static_cast<size_t>(to)] && --indegree[static_cast<size_t>(to)] == 0) {
                heap.push_back(to);
                std::push_heap(heap.begin(), heap.end(), later);
            }
        }
    }
}

void WorldBuilder::Finish() {
    KeyMix sum;
    if (background) sum.Rgba(*background);
    // The same pieces in the same building order sort the same: the last output still holds.
    bool same = pieces.size() == lastKeys.size() && !lastKeys.empty();
    for (size_t i = 0; same && i < pieces.size(); ++i) same = pieces[i].key == lastKeys[i];
    if (!same) {
        lastKeys.resize(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) lastKeys[i] = pieces[i].key;
        Sort();
        Lay();
    }
    // Mixed in drawing order after the background, so two builds with the same pieces, order and
    // background get the same signature.
    for (int index : order) sum.Word(pieces[static_cast<size_t>(index)].key);
    signature = sum.value;
}

void WorldBuilder::Lay() {
    output.clear();
    batches.clear();
    for (int index : order) {
        const WorldPiece& piece = pieces[static_cast<size_t>(index)];
        // Only neighbours in drawing order are merged, since gathering equal looks from further
        // apart would break far-to-near order. Two opaque solids, a soft disc and another solid
        // make three batches.
        if (batches.empty() || batches.back().look != piece.look || batches.back().blend != piece.blend)
            batches.push_back({static_cast<int>(output.size()), 0, piece.look, piece.blend});
        output.insert(output.end(), raw.begin() + piece.firstVertex, raw.begin() + piece.firstVertex + piece.vertexCount);
        batches.back().vertexCount += piece.vertexCount;
    }
}

// The buffer must hold kDiscTextureWidth * kDiscTextureHeight pixels, written row by row without
// padding.
void WorldBuilder::PaintDiscTexture(uint32_t* argb) {
    const int w = kDiscTextureWidth, h = kDiscTextureHeight, half = w / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool round = x >= half;
            // Measures from pixel centres, scaled to -1..1 within each half: in a half 64 wide the
            // first column lies at 0.5 / 64 * 2 - 1 = -0.984.
            float cx = (static_cast<float>(x % half) + 0.5f) / static_cast<float>(half) * 2 - 1;
            float cy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            float r = std::sqrt(cx * cx + cy * cy);
            float a;
            if (round) {
                // A hard disc with a one-pixel soft rim.
                a = std::clamp((0.94f - r) * static_cast<float>(half) * 0.5f + 0.5f, 0.0f, 1.0f);
            } else {
                // Dense over the middle half, fading smoothly to nothing at the rim.
                float t = std::clamp((1.0f - r) / 0.6f, 0.0f, 1.0f);
                // Eases both ends of the fade: alpha is full out to r 0.4, 0.5 at r 0.7, about
                // 0.16 at r 0.85 and 0 from r 1 on.
                a = t * t * (3 - 2 * t);
            }
            // Colour stays white even where alpha is 0, so filtering between pixels does not
            // darken the rim and the vertex colour alone gives the tint.
            argb[y * w + x] = static_cast<uint32_t>(std::lround(a * 255.0f)) << 24 | 0x00FFFFFFu;
        }
    }
}

}  // namespace platform

#include "platform/render/world_builder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/world_pass.h"

namespace platform {
namespace {

Camera* AddCamera(Engine& engine, Vec3 at, Quat rotation, Camera::Projection projection = Camera::Projection::Perspective) {
    SceneObject* o = engine.CreateObject("Camera");
    o->transform()->localPosition = at;
    o->transform()->localRotation = rotation;
    Camera* camera = o->AddComponent<Camera>();
    camera->projection = projection;
    camera->SetPixelSize(400, 600);
    return camera;
}

MeshRenderer* AddBox(Engine& engine, const char* name, Vec3 at, Vec3 size, Color color) {
    SceneObject* o = engine.CreateObject(name);
    o->transform()->localPosition = at;
    o->transform()->localScale = size;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Box();
    r->material().color = color;
    return r;
}

TEST(CameraTest, PointOnTheAxisProjectsToTheCentre) {
    struct Case {
        Vec3 eye;
        Quat rotation;
        Camera::Projection projection;
    };
    const Case cases[] = {
        {{0, 0, 0}, Quat{}, Camera::Projection::Perspective},
        {{3, 8, -6}, Quat::Euler(55, 20, 0), Camera::Projection::Perspective},
        {{-2, 1, 4}, Quat::Euler(-10, 170, 30), Camera::Projection::Orthographic},
    };
    for (const Case& c : cases) {
        Engine engine;
        Camera* camera = AddCamera(engine, c.eye, c.rotation, c.projection);
        Vec3 onAxis = c.eye + c.rotation.Rotate({0, 0, 1}) * 7.5f;
        Vec2 p = camera->WorldToScreenPoint(onAxis);
        EXPECT_NEAR(p.x, 200, 1e-3);
        EXPECT_NEAR(p.y, 300, 1e-3);
        // Up the view is up the screen (y grows upwards).
        Vec2 above = camera->WorldToScreenPoint(onAxis + c.rotation.Rotate({0, 1, 0}));
        EXPECT_GT(above.y, 300);
    }
}

TEST(CameraTest, FieldOfViewSpansTheViewHeight) {
    Engine engine;
    Camera* camera = AddCamera(engine, {0, 0, 0}, Quat{});
    camera->fieldOfView = 90;
    // At 45 degrees above the axis a point sits on the top edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 5, 5}).y, 600, 1e-2);
}

TEST(MeshTest, TrianglesFaceOutwards) {
    const std::shared_ptr<const Mesh> meshes[] = {Mesh::Box(), Mesh::Sphere(0), Mesh::Sphere(2), Mesh::Cylinder(12),
                                                  Mesh::RoundedBox({1, 0.4f, 2}, 0.15f, 3), Mesh::RoundedBox({1, 1, 1}, 0, 2)};
    for (const auto& mesh : meshes) {
        ASSERT_GT(mesh->TriangleCount(), 0);
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        for (size_t t = 0; t < idx.size(); t += 3) {
            Vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
            Vec3 g = (b - a).Cross(c - a);
            // Every mesh is centred on the origin and convex: faces point away from the centre.
            EXPECT_GT(g.Dot((a + b + c) * (1.0f / 3)), 0) << "triangle " << t / 3 << " of a mesh with " << v.size() << " vertices";
            EXPECT_GT(v[idx[t]].normal.Dot(g), 0);
        }
    }
    EXPECT_NEAR(Mesh::Sphere(2)->BoundsMax().y, 0.5f, 1e-5);
    EXPECT_NEAR(Mesh::RoundedBox({1, 0.4f, 2}, 0.15f)->BoundsMax().z, 1.0f, 1e-5);
}

TEST(WorldBuilderTest, NearerOfTwoBoxesIsDrawnLast) {
    // Both building orders: the result must not depend on which box came first.
    for (bool nearFirst : {false, true}) {
        Engine engine;
        AddCamera(engine, {0, 6, -8}, Quat::Euler(35, 0, 0));
        MeshRenderer* nearBox = nullptr;
        MeshRenderer* farBox = nullptr;
        if (nearFirst) nearBox = AddBox(engine, "near", {0.3f, 0.5f, 0}, {1, 1, 1}, {1, 0, 0, 1});
        farBox = AddBox(engine, "far", {0, 0.5f, 1.5f}, {3, 1, 1}, {0, 0, 1, 1});
        if (!nearFirst) nearBox = AddBox(engine, "near", {0.3f, 0.5f, 0}, {1, 1, 1}, {1, 0, 0, 1});
        WorldBuilder builder;
        ASSERT_TRUE(builder.Build(engine, 400, 600));
        ASSERT_EQ(builder.Order().size(), 2u);
        EXPECT_EQ(builder.Pieces()[static_cast<size_t>(builder.Order().back())].source, nearBox);
        EXPECT_EQ(builder.Pieces()[static_cast<size_t>(builder.Order().front())].source, farBox);
    }
}

// Many slabs of every size, a few reaching far past the view, each with small boxes resting on it: a
// slab is drawn before every box standing on it, though the centre of a long slab lies nearer the eye
// than a box at its far end. Every pair that shares screen space is ordered, however far apart in
// the building order or on the screen they lie.
TEST(WorldBuilderTest, EveryBoxIsDrawnAfterTheSlabItStandsOn) {
    Engine engine;
    AddCamera(engine, {0, 9, -12}, Quat::Euler(38, 0, 0));
    engine.random.Seed(7);
    struct Standing {
        const void* slab;
        const void* box;
    };
    std::vector<Standing> standing;
    // Slabs apart from each other, one to a cell of a grid, and every third row one strip across it.
    auto addSlab = [&](Vec3 at, Vec3 size) {
        MeshRenderer* slab = AddBox(engine, "slab", at, size, {0.8f, 0.8f, 0.9f, 1});
        for (int k = 0; k < 3; ++k) {
            const float side = engine.random.Range(0.2f, 0.5f);
            const Vec3 on{at.x + engine.random.Range(-0.5f, 0.5f) * (size.x - side), side / 2, at.z + engine.random.Range(-0.5f, 0.5f) * (size.z - side)};
            standing.push_back({slab, AddBox(engine, "box", on, {side, side, side}, {1, 0.3f, 0.3f, 1})});
        }
    };
    constexpr float kCell = 6;
    for (int row = 0; row < 10; ++row) {
        const float z = -2 + kCell * static_cast<float>(row);
        if (row % 3 == 2) {
            addSlab({0, -0.1f, z}, {120, 0.2f, engine.random.Range(1.0f, kCell - 0.5f)});
            continue;
        }
        for (int column = 0; column < 10; ++column) {
            const Vec3 size{engine.random.Range(0.6f, kCell - 0.5f), 0.2f, engine.random.Range(0.6f, kCell - 0.5f)};
            addSlab({-30 + kCell * static_cast<float>(column), -0.1f, z}, size);
        }
    }
    WorldBuilder builder;
    ASSERT_TRUE(builder.Build(engine, 400, 600));
    std::vector<int> place(builder.Pieces().size(), -1);
    for (size_t i = 0; i < builder.Order().size(); ++i) place[static_cast<size_t>(builder.Order()[i])] = static_cast<int>(i);
    auto placeOf = [&](const void* source) {
        for (size_t i = 0; i < builder.Pieces().size(); ++i)
            if (builder.Pieces()[i].source == source) return place[i];
        return -1;
    };
    int checked = 0;
    for (const Standing& s : standing) {
        const int slab = placeOf(s.slab), box = placeOf(s.box);
        if (slab < 0 || box < 0) continue;  // outside the view
        ++checked;
        EXPECT_LT(slab, box);
    }
    EXPECT_GT(checked, 60);
}

TEST(WorldBuilderTest, BackFacesAreDroppedAndWhatLiesOutsideTheViewIsSkipped) {
    Engine engine;
    AddCamera(engine, {0, 5, -5}, Quat::Euler(45, 0, 0));
    AddBox(engine, "seen", {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    AddBox(engine, "behind", {0, 5, -20}, {1, 1, 1}, {1, 1, 1, 1});
    WorldBuilder builder;
    ASSERT_TRUE(builder.Build(engine, 400, 600));
    ASSERT_EQ(builder.Pieces().size(), 1u);
    // From above and in front a cube shows its top and front faces only.
    EXPECT_EQ(builder.TriangleCount(), 4);
}

TEST(WorldBuilderTest, FloorRunningBehindTheEyeIsClippedAtTheNearPlane) {
    Engine engine;
    AddCamera(engine, {0, 1, 0}, Quat{});
    SceneObject* floor = engine.CreateObject("floor");
    floor->transform()->localRotation = Quat::Euler(90, 0, 0);  // the quad's face turned up
    floor->transform()->localScale = {40, 100, 1};
    auto* r = floor->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Quad();
    WorldBuilder builder;
    ASSERT_TRUE(builder.Build(engine, 400, 600));
    ASSERT_GT(builder.TriangleCount(), 0);
    // Unclipped, the corners behind the eye would project mirrored above the horizon.
    for (const SDL_Vertex& v : builder.Vertices()) {
        EXPECT_TRUE(std::isfinite(v.position.x));
        EXPECT_GE(v.position.y, 300 - 1e-3);
    }
    // Every corner drawn, taken back from its pixel to the floor one unit below the eye, lies on the
    // floor; the cut runs along the near plane across the floor's whole width.
    const CameraView& view = builder.View();
    float nearLeft = 0, nearRight = 0;
    for (const SDL_Vertex& v : builder.Vertices()) {
        const float z = view.focal / (v.position.y - view.centreY);
        const float x = (v.position.x - view.centreX) * z / view.focal;
        EXPECT_GE(z, view.nearPlane - 1e-4f);
        EXPECT_LE(z, 50 + 1e-2f);
        EXPECT_LE(std::fabs(x), 20 + 1e-2f) << "a corner off the floor, at depth " << z;
        if (z < view.nearPlane + 1e-4f) nearLeft = std::min(nearLeft, x), nearRight = std::max(nearRight, x);
    }
    EXPECT_NEAR(nearLeft, -20, 1e-2f);
    EXPECT_NEAR(nearRight, 20, 1e-2f);
}

// A box mirrored on one axis, or on all three, covers the same space as the plain one: the same faces
// are drawn, their corners in the same places and the same light, whichever way its triangles now wind
// (a face may be cut along its other diagonal).
TEST(WorldBuilderTest, MirroredScaleDrawsTheFacesThePlainBoxDraws) {
    auto cornersOf = [](Vec3 scale, bool smooth) {
        Engine engine;
        AddCamera(engine, {2, 4, -5}, Quat::Euler(35, -15, 0));
        AddBox(engine, "box", {0, 0.5f, 0}, scale, {0.9f, 0.5f, 0.2f, 1})->material().smooth = smooth;
        WorldBuilder builder;
        EXPECT_TRUE(builder.Build(engine, 400, 600));
        return builder.Vertices();
    };
    auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return std::fabs(a.position.x - b.position.x) < 0.01f && std::fabs(a.position.y - b.position.y) < 0.01f &&
               std::abs(a.color.r - b.color.r) <= 1 && std::abs(a.color.g - b.color.g) <= 1 &&
               std::abs(a.color.b - b.color.b) <= 1;
    };
    // Every corner of one is a corner of the other.
    auto within = [&](const std::vector<SDL_Vertex>& some, const std::vector<SDL_Vertex>& all) {
        for (const SDL_Vertex& v : some)
            if (std::none_of(all.begin(), all.end(), [&](const SDL_Vertex& w) { return same(v, w); })) {
                ADD_FAILURE() << "a corner at " << v.position.x << ", " << v.position.y << " in one only";
                return;
            }
    };
    const Vec3 size{2, 1, 1.5f};
    const Vec3 mirrors[] = {{-1, 1, 1}, {1, -1, 1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, -1}, {-1, -1, -1}};
    for (bool smooth : {true, false}) {
        const std::vector<SDL_Vertex> plain = cornersOf(size, smooth);
        ASSERT_EQ(plain.size(), 18u) << "top, front and right side in view";
        for (Vec3 m : mirrors) {
            SCOPED_TRACE(std::string("mirrored on") + (m.x < 0 ? " x" : "") + (m.y < 0 ? " y" : "") + (m.z < 0 ? " z" : "") +
                         (smooth ? ", smooth" : ", flat"));
            const std::vector<SDL_Vertex> mirrored = cornersOf(size.Scaled(m), smooth);
            EXPECT_EQ(mirrored.size(), plain.size());
            within(mirrored, plain);
            within(plain, mirrored);
        }
    }
}

TEST(WorldBuilderTest, RenderersOwnTheirMaterialsUnlessGivenASharedOne) {
    Engine engine;
    MeshRenderer* a = AddBox(engine, "a", {}, {1, 1, 1}, {1, 1, 1, 1});
    MeshRenderer* b = AddBox(engine, "b", {}, {1, 1, 1}, {1, 1, 1, 1});
    a->material().color = {1, 0, 0, 1};
    EXPECT_EQ(b->material().color, (Color{1, 1, 1, 1}));
    auto shared = std::make_shared<Material>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    a->material().color = {0, 1, 0, 1};
    EXPECT_EQ(b->material().color, (Color{0, 1, 0, 1}));
}

TEST(WorldBuilderTest, ContactShadowLiesOnTheProbedSurfaceAndFadesWithHeight) {
    Engine engine;
    AddCamera(engine, {0, 8, -6}, Quat::Euler(55, 0, 0));
    SceneObject* ball = engine.CreateObject("ball");
    auto* r = ball->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Sphere();
    auto* shadow = ball->AddComponent<ContactShadow>();
    shadow->surfaceProbe = [](Vec3) { return std::optional<float>(2.0f); };
    auto disc = [&](float y) {
        ball->transform()->localPosition = {0, y, 0};
        WorldBuilder builder;
        EXPECT_TRUE(builder.Build(engine, 400, 600));
        for (const WorldPiece& p : builder.Pieces())
            if (p.source == shadow) return p;
        ADD_FAILURE() << "no shadow";
        return WorldPiece{};
    };
    WorldPiece resting = disc(2.5f), raised = disc(4.5f);
    EXPECT_NEAR(resting.boundsMin.y, 2.01f, 1e-4);
    EXPECT_NEAR(resting.boundsMax.x - resting.boundsMin.x, 1.0f, 1e-4);
    EXPECT_LT(raised.boundsMax.x - raised.boundsMin.x, 0.8f);
}

// Draws through SDL's software renderer into memory and reads the pixels back.
class WorldPixels {
public:
    WorldPixels(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl);
    }
    ~WorldPixels() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Draw(Engine& engine) {
        renderer->BeginFrame();
        DrawWorld(engine, *renderer);
        renderer->ReadPixels(frame);
    }
    // The strongest of red, green and blue at a pixel (y up), or 'w' for a pale grey.
    char Dominant(Vec2 p) const {
        uint32_t c = frame.At(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y));
        int r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
        if (r > 150 && g > 150 && b > 150) return 'w';
        return r > g + 40 && r > b + 40 ? 'r' : b > r + 40 && b > g + 40 ? 'b' : g > r + 40 && g > b + 40 ? 'g' : '?';
    }

private:
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> renderer;
    FramePixels frame;
};

// The view ray through a floor point near the ball, where it first meets the ball (if it does).
std::optional<Vec3> RayHitsBall(Vec3 eye, Vec3 target, Vec3 centre, float radius) {
    Vec3 d = (target - eye).Normalized(), m = eye - centre;
    float b = m.Dot(d), c = m.Dot(m) - radius * radius, disc = b * b - c;
    if (disc <= 0) return std::nullopt;
    return eye + d * (-b - std::sqrt(disc));
}

// A ball rolling along a floor slab between a row of wall boxes behind it and a slab of the next lane
// with one wall box on it in front: at every step the ball shows over the floor (whose centre is
// nearer the eye than the ball's once it rolls off to the side, so a sort by centres paints the floor
// over it) and past the back wall, and the box in front still covers its foot when it passes behind.
TEST(WorldBuilderTest, BallRollingBetweenWallsKeepsItsPlaceInTheOrder) {
    Engine engine;
    const Vec3 eye{0.3f, 5, -6.5f};
    Camera* camera = AddCamera(engine, eye, Quat::Euler(38, 0, 0));
    camera->SetPixelSize(600, 600);
    const Color floor{0.93f, 0.93f, 0.95f, 1}, wall{0.1f, 0.2f, 0.95f, 1};
    const float blockX = 1.0f;
    AddBox(engine, "lane", {0, -0.1f, 0}, {13, 0.2f, 1}, floor);
    AddBox(engine, "nextLane", {0, -0.1f, -1}, {13, 0.2f, 1}, floor);
    for (int x = -6; x <= 6; ++x) AddBox(engine, "back", {static_cast<float>(x), 0.5f, 1}, {1, 1, 1}, wall);
    AddBox(engine, "block", {blockX, 0.5f, -1}, {1, 1, 1}, wall);
    SceneObject* ball = engine.CreateObject("ball");
    auto* ballRenderer = ball->AddComponent<MeshRenderer>();
    ballRenderer->mesh = Mesh::Sphere(2);
    ballRenderer->material().color = {0.95f, 0.15f, 0.2f, 1};
    ball->AddComponent<ContactShadow>();
    WorldPixels pixels(600, 600);
    int footChecks = 0;
    for (float x = -3; x <= 3.001f; x += 0.0625f) {
        const Vec3 centre{x, 0.5f, 0};
        ball->transform()->localPosition = centre;
        pixels.Draw(engine);
        SCOPED_TRACE("ball at x = " + std::to_string(x));
        // The top of the ball, seen past the back wall.
        EXPECT_EQ(pixels.Dominant(camera->WorldToScreenPoint({x, 0.9f, 0})), 'r');
        if (std::fabs(x - blockX) > 0.8f) {
            // Its foot, just in front of where it touches the floor.
            if (auto foot = RayHitsBall(eye, {x, 0, -0.12f}, centre, 0.5f)) {
                EXPECT_EQ(pixels.Dominant(camera->WorldToScreenPoint(*foot)), 'r');
                ++footChecks;
            }
        } else if (std::fabs(x - blockX) < 0.3f) {
            // The block's top face where it hides the ball's foot.
            EXPECT_EQ(pixels.Dominant(camera->WorldToScreenPoint({x, 1.0f, -0.55f})), 'b');
        }
    }
    EXPECT_GT(footChecks, 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

bool SameTriangles(const WorldBuilder& a, const WorldBuilder& b) {
    const auto &va = a.Vertices(), &vb = b.Vertices();
    return va.size() == vb.size() && std::memcmp(va.data(), vb.data(), va.size() * sizeof(SDL_Vertex)) == 0;
}

// A builder copies the pieces whose inputs did not change from its last build: whatever changes, it
// must build what a fresh builder builds, and its signature must tell the change.
TEST(WorldBuilderTest, CopiedPiecesBuildWhatAFreshBuilderBuilds) {
    Engine engine;
    Camera* camera = AddCamera(engine, {0, 6, -10}, Quat::Euler(30, 0, 0));
    SceneObject* lamp = engine.CreateObject("Light");
    lamp->transform()->localRotation = Quat::Euler(50, -30, 0);
    lamp->AddComponent<Light>();
    MeshRenderer* box = AddBox(engine, "Box", {-1, 0, 0}, {1, 1, 1}, Color{0.8f, 0.3f, 0.2f, 1});
    AddBox(engine, "Floor", {0, -1, 0}, {8, 0.2f, 8}, Color{0.3f, 0.6f, 0.4f, 1});
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"a box moves", [&] { box->transform()->localPosition = {1.5f, 0, 0.5f}; }},
        {"a box turns", [&] { box->transform()->localRotation = Quat::Euler(0, 35, 0); }},
        {"a box grows", [&] { box->transform()->localScale = {1, 2, 1}; }},
        {"a box changes colour", [&] { box->material().color = Color{0.1f, 0.2f, 0.9f, 1}; }},
        {"a box becomes a ball", [&] { box->mesh = Mesh::Sphere(); }},
        {"the camera moves down its own axis, as one following a falling ball",
         [&] { camera->transform()->localPosition += camera->transform()->localRotation.Rotate({0, -0.37f, 0}); }},
        {"it moves again while the box moves", [&] {
             camera->transform()->localPosition += camera->transform()->localRotation.Rotate({0, -0.37f, 0});
             box->transform()->localPosition = {1.2f, 0.3f, 0.5f};
         }},
        {"the box is lit flat", [&] { box->material().smooth = false; }},
        {"the box is mirrored", [&] { box->transform()->localScale = {-1, 1, 1}; }},
        {"a box is hidden", [&] { box->gameObject()->SetActive(false); }},
        {"the camera moves", [&] { camera->transform()->localPosition = {0.5f, 6, -9}; }},
        {"it comes so close that the floor is clipped", [&] { camera->transform()->localPosition = {0, 0.2f, -3}; }},
        {"the light turns", [&] { lamp->transform()->localRotation = Quat::Euler(70, 10, 0); }},
        {"the background changes", [&] { camera->backgroundColor = Color{0.1f, 0.1f, 0.2f, 1}; }},
    };
    WorldBuilder reused;
    ASSERT_TRUE(reused.Build(engine, 400, 600));
    uint64_t before = reused.Signature();
    ASSERT_TRUE(reused.Build(engine, 400, 600));
    EXPECT_EQ(reused.Signature(), before) << "nothing changed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        ASSERT_TRUE(reused.Build(engine, 400, 600));
        WorldBuilder fresh;
        ASSERT_TRUE(fresh.Build(engine, 400, 600));
        EXPECT_TRUE(SameTriangles(reused, fresh));
        EXPECT_EQ(reused.Signature(), fresh.Signature());
        EXPECT_NE(reused.Signature(), before);
        before = reused.Signature();
    }
}

}  // namespace
}  // namespace platform

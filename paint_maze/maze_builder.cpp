/*
 * Turns a parsed level into a standing maze, and wraps levels as templates that can be built
 * later. BuildMaze works under one root object: the floor slab, a tile or a wall for each cell,
 * then the ball, the wall colouring and last the camera framing. CellCentre gives the places of
 * the cells and the ball, with the maze centred on the origin and the tile tops at y = 0. Both
 * MakeLevelPrefabs overloads end in BuildMaze and differ in where a level comes from: a file read
 * at each build, or a list held in memory.
 */
#include "paint_maze/maze_builder.h"

#include <string>

#include "paint_maze/ball_prefab.h"
#include "paint_maze/dustparticle_system.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/level.h"
#include "paint_maze/level_file.h"
#include "paint_maze/level_prefabs.h"
#include "paint_maze/maze_view.h"
#include "paint_maze/sc.h"
#include "paint_maze/wall_random_color.h"
#include "platform/core/log.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/render/mesh_renderer.h"

using namespace platform;

namespace PM {

namespace {

// Must equal the height of look.tileMesh: AddTile sets a tile's middle half of this below its top
// face.
constexpr float kTileHeight = 0.3f;

// A small open room: what a missing or broken level file gives instead.
Level FallbackLevel() {
    // The error is dropped: if the text failed to parse, a default Level would be returned.
    std::string error;
    auto level = ParseLevel("#######\n#.....#\n#.....#\n#..S..#\n#.....#\n#.....#\n#######\n", &error);
    return level ? *level : Level{};
}

void AddDust(SceneObject* tile, Engine& engine) {
    SceneObject* dust = engine.CreateObject("Dust", tile);
    // Local to the tile, whose middle is its origin: 0.15 reaches the top face and 0.05 more
    // clears it.
    dust->transform()->localPosition = Vec3{0, kTileHeight / 2 + 0.05f, 0};
    auto* effect = dust->AddComponent<ParticleSystem>();
    ParticleSettings& s = *effect;
    s.playOnAwake = false;
    s.looping = false;
    s.duration = 0.25f;
    s.burstCount = 3;
    s.rateOverTime = 10;
    s.startLifetime = {0.35f, 0.6f};
    s.startSpeed = {0.6f, 1.4f};
    s.startSize = {0.12f, 0.22f};
    s.startColorMin = Color(1, 1, 1, 0.55f);
    s.startColorMax = Color(0.86f, 0.88f, 0.95f, 0.75f);
    s.gravity = Vec3{0, -1.0f, 0};
    s.drag = 2.5f;
    s.shrinkOverLifetime = true;
    s.shapeRadius = 0.3f;
    s.spreadAngle = 70;
    s.maxParticles = 16;
    dust->AddComponent<DustparticleSystem>();
}

SceneObject* AddTile(Engine& engine, SceneObject* root, const MazeLook& look, Vec3 top, int column, int row) {
    SceneObject* tile = engine.CreateObject("GroundPiece" + std::to_string(column) + "_" + std::to_string(row), root);
    tile->tag = "GroundPiece";
    tile->transform()->localPosition = top - Vec3{0, kTileHeight / 2, 0};
    auto* renderer = tile->AddComponent<MeshRenderer>();
    renderer->mesh = look.tileMesh;
    renderer->material().color = look.tileColor;
    // A trigger the whole cell deep under the top face: the ball's paint probe half a unit below its
    // centre always lies inside the tile it rolls over.
    auto* collider = tile->AddComponent<BoxCollider>();
    // With a height of 0.3 the centre lies at -0.35, so the box runs from 0.15, the top face, down
    // to -0.85.
    collider->isTrigger = true;
    collider->size = Vec3{1, 1, 1};
    collider->center = Vec3{0, kTileHeight / 2 - 0.5f, 0};
    tile->AddComponent<GroundPiece>();
    AddDust(tile, engine);
    return tile;
}

void AddWall(Engine& engine, SceneObject* root, const MazeLook& look, Vec3 base) {
    SceneObject* wall = engine.CreateObject("Wall", root);
    // A unit box raised by half stands on y = 0 and reaches y = 1, the wall height FrameMaze
    // reckons with.
    wall->transform()->localPosition = base + Vec3{0, 0.5f, 0};
    auto* renderer = wall->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    if (look.wallMaterial) renderer->SetSharedMaterial(look.wallMaterial);
    wall->AddComponent<BoxCollider>();
    auto* surface = wall->AddComponent<PhysicsMaterial>();
    surface->friction = 0;
}

// The slab the tiles stand on: it carries the ball and shows as the grout between tiles.
void AddFloor(Engine& engine, SceneObject* root, const MazeLook& look, float width, float depth) {
    SceneObject* floor = engine.CreateObject("Floor", root);
    // Drawn a little below the tile tops (so the two never fight), carrying the ball at y = 0.
    floor->transform()->localPosition = Vec3{0, -0.6f, 0};
    floor->transform()->localScale = Vec3{width, 1, depth};
    auto* renderer = floor->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    if (look.groutMaterial) renderer->SetSharedMaterial(look.groutMaterial);
    // The slab is drawn from y = -1.1 to -0.1; moved up by 0.1, its collider ends at y = 0, level
    // with the tile tops.
    floor->AddComponent<BoxCollider>()->center = Vec3{0, 0.1f, 0};
    floor->AddComponent<PhysicsMaterial>()->friction = 0;
}

}  // namespace

Vec3 CellCentre(const Level& level, int column, int row) {
    // Rows count from the far side and z from the near one. In a 7 by 7 level, column 0 of row 0
    // gets z = 6 and so the place (-3, 0, 3); row 6 gives (-3, 0, -3).
    const int z = level.depth - 1 - row;
    return {static_cast<float>(column) - static_cast<float>(level.width - 1) / 2, 0,
            static_cast<float>(z) - static_cast<float>(level.depth - 1) / 2};
}

SceneObject* BuildMaze(Engine& engine, const Level& level, const MazeLook& look, SceneObject* parent) {
    SceneObject* root = engine.CreateObject("Level", parent);
    auto* fill = root->AddComponent<Sc>();
    fill->prefabs = look.flourish;
    AddFloor(engine, root, look, static_cast<float>(level.width), static_cast<float>(level.depth));
    for (int row = 0; row < level.depth; ++row)
        for (int column = 0; column < level.width; ++column) {
            const Cell cell{column, level.depth - 1 - row};
            const Vec3 top = CellCentre(level, column, row);
            if (level.IsFloor(cell)) AddTile(engine, root, look, top, column, row);
            else AddWall(engine, root, look, top);
        }
    const Cell start = level.start;
    // The same flip turns the start's z back into a row, and half a unit lifts the ball's centre
    // above the tile top.
    BuildBall(engine, look, CellCentre(level, start.x, level.depth - 1 - start.z) + Vec3{0, 0.5f, 0}, root);
    // Made after the ball, so the wall colour is drawn once the paint colour is known, and only from
    // the palette's colours far from it.
    if (!look.wallPalette.empty()) {
        SceneObject* walls = engine.CreateObject("WallRandomColor", root);
        auto* apart = walls->AddComponent<WallsApartFromPaint>();
        apart->palette = look.wallPalette;
        apart->paint = look.ballMaterial;
        auto* draw = walls->AddComponent<WallRandomColor>();
        draw->wallMat = look.wallMaterial;
        apart->walls = draw;
    }

    // The camera glides in from higher up to the place that shows the whole maze, and follows the
    // window's shape after.
    auto* view = root->AddComponent<MazeView>();
    // The size must be set before Frame reads it, or the camera would be placed for a 1 by 1 maze.
    view->width = static_cast<float>(level.width);
    view->depth = static_cast<float>(level.depth);
    view->Frame(true);
    return root;
}

// Each template holds its own copy of the look, but the materials in it are shared pointers, so
// all mazes use the same ones. The engine is held by reference and must outlive the templates.
std::shared_ptr<LevelPrefabs> MakeLevelPrefabs(Engine& engine, MazeLook look) {
    auto prefabs = std::make_shared<LevelPrefabs>();
    for (int index = 0; index < levelFileCount; ++index)
        prefabs->levelPrefabs.push_back([&engine, look, index](SceneObject* parent) {
            std::string error;
            std::optional<Level> level;
            const auto path = LevelFilePath(index);
            if (path.empty()) error = "not found";
            else level = LoadLevelFile(path, &error);
            if (!level) {
                Log::Write("Paint maze: level " + std::to_string(index + 1) + " unreadable (" + error +
                           "); an open room instead");
                level = FallbackLevel();
            }
            return BuildMaze(engine, *level, look, parent);
        });
    return prefabs;
}

// The list moves into one shared, constant vector; each template keeps it alive and picks its
// level by index, so a template can outlast the returned LevelPrefabs.
std::shared_ptr<LevelPrefabs> MakeLevelPrefabs(Engine& engine, MazeLook look, std::vector<Level> levels) {
    auto prefabs = std::make_shared<LevelPrefabs>();
    auto shared = std::make_shared<const std::vector<Level>>(std::move(levels));
    for (size_t index = 0; index < shared->size(); ++index)
        prefabs->levelPrefabs.push_back([&engine, look, shared, index](SceneObject* parent) {
            return BuildMaze(engine, (*shared)[index], look, parent);
        });
    return prefabs;
}

}  // namespace PM

#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/engine.h"

namespace platform {
struct Material;
class Mesh;
}  // namespace platform

struct LevelPrefabs;

namespace PM {

struct Level;

// What every maze of a scene shares: the walls' one material (its colour drawn per level), the
// ball's paint material, meshes, and the look of tiles, dust and flourish.
struct MazeLook {
    std::shared_ptr<platform::Material> wallMaterial;
    std::shared_ptr<platform::Material> ballMaterial;
    std::shared_ptr<platform::Material> groutMaterial;
    std::shared_ptr<const platform::Mesh> tileMesh;
    platform::Color tileColor = platform::Color::FromHex(0xF3F4FA);
    platform::Prefab flourish;  // copied over the tiles at completion
    std::vector<platform::Color> wallPalette;  // the walls' colours, of which those far from the paint are drawn from
};

// World position of the centre of a cell's top face (rows[0] is the far side, at the largest z).
platform::Vec3 CellCentre(const Level& level, int column, int row);

// Builds the maze under a root "Level": a floor, a tile ("GroundPiece", tagged so) on every floor
// cell, a wall box on every wall cell, and the ball on the start; frames the scene's camera on it.
platform::SceneObject* BuildMaze(platform::Engine& engine, const Level& level, const MazeLook& look,
                                 platform::SceneObject* parent);

// The level templates of the level files in order; each reads its file when it is built, and a
// file that cannot be read gives a small open room instead (with one log line).
std::shared_ptr<LevelPrefabs> MakeLevelPrefabs(platform::Engine& engine, MazeLook look);
// Templates of the given levels, in that order.
std::shared_ptr<LevelPrefabs> MakeLevelPrefabs(platform::Engine& engine, MazeLook look, std::vector<Level> levels);

}  // namespace PM

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PM {

// A tile of the maze, or a roll direction ((1,0) right, (-1,0) left, (0,1) forward, (0,-1) back).
struct Cell {
    int x = 0;
    int z = 0;
    bool operator==(const Cell&) const = default;
};

inline Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.z + b.z}; }

inline constexpr Cell kRight{1, 0};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kForward{0, 1};
inline constexpr Cell kBack{0, -1};
inline constexpr Cell kRollDirections[4] = {kRight, kLeft, kForward, kBack};

inline constexpr char kWallChar = '#';
inline constexpr char kFloorChar = '.';
inline constexpr char kStartChar = 'S';
inline constexpr char kCommentChar = ';';

// The largest maze a file may hold, walls included: the largest of the game's levels, whose tiles are
// still large on a portrait phone and which draws within a frame's budget.
inline constexpr int kMaxLevelWidth = 11;
inline constexpr int kMaxLevelDepth = 17;
// A level file longer than this is refused unread: the rows of the largest level take a few hundred
// bytes, the rest is room for comment lines.
inline constexpr size_t kMaxLevelFileBytes = 4096;

struct Level {
    int width = 0, depth = 0;       // columns (x, to the right) and rows (z)
    std::vector<std::string> rows;  // rows[0] is the far side (largest z, top of the screen)
    Cell start;                     // x = column, z = depth-1-rowIndex (z grows away from the player)
    std::string comment;            // the first comment line after its ';', trimmed
    int firstRowLine = 1;           // the line of the text rows[0] was read from

    char At(Cell c) const;          // the character of a tile; '#' outside the grid
    bool Contains(Cell c) const;
    bool IsWall(Cell c) const;      // outside the grid counts as wall
    bool IsFloor(Cell c) const;     // '.' and 'S'
    int FloorCount() const;
};

// One line of '#', '.' and 'S' per row, the far row first, after any number of comment lines that
// start with ';'. A UTF-8 byte-order mark, blank lines at the end and carriage returns are ignored.
// On failure returns nothing and, when `error` is given, a one-line reason: the first fault in
// reading order.
std::optional<Level> ParseLevel(std::string_view text, std::string* error);
// ParseLevel on a file of at most kMaxLevelFileBytes, also refusing floor the ball can never reach.
std::optional<Level> LoadLevelFile(const std::filesystem::path& path, std::string* error);

// The text ParseLevel reads back into the same level (with its comment line when there is one).
std::string FormatLevel(const Level& level);

constexpr int levelFileCount = 100;

// "paint_maze/levels/level_001.txt" for index 0: the level's file under the assets folder.
std::string LevelAssetName(int index);

}  // namespace PM

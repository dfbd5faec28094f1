#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tic_tac_toe {

// The 3 x 3 position, indexed [row][column].
using Grid = std::array<std::array<int32_t, 3>, 3>;

inline constexpr int32_t kLength = 3;
inline constexpr int32_t kEmpty = 0;
inline constexpr int32_t kHuman = 1;
inline constexpr int32_t kAi = 2;

// Scores of a position: the computer's line, the player's line, anything else.
inline constexpr int32_t kAiWinScore = 10;
inline constexpr int32_t kHumanWinScore = -10;

// The completed line; the names double as the names of the winning-line pictures.
enum class GameOverDirection : int32_t {
    VerticalMiddle = 0,    // column 1
    VerticalUp = 1,        // column 0
    VerticalDown = 2,      // column 2
    HorizontalMiddle = 3,  // row 1
    HorizontalUp = 4,      // row 0
    HorizontalDown = 5,    // row 2
    RightDiagonal = 6,     // [0,0] to [2,2]
    LeftDiagonal = 7,      // [0,2] to [2,0]
};

// The value's name spelled exactly as declared, e.g. "RightDiagonal".
std::string_view ToString(GameOverDirection direction);

// True if any cell is free.
bool IsMoveLeft(const Grid& board);

// +10 for a computer line, -10 for a player line, 0 otherwise. Rows, then columns, then the
// two diagonals are checked, and the first complete line decides.
int32_t EvaluateScore(const Grid& board);

// The completed line to draw. Later lines in the order rows, columns, [0,0]-[2,2], [0,2]-[2,0]
// win over earlier ones, so a move completing two lines reports the later one. VerticalMiddle
// when no line is complete.
GameOverDirection GetGameOverDirection(const Grid& board);

}  // namespace tic_tac_toe

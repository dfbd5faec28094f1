/*
 * Answers the rule questions about one 3 x 3 position: who has a line, whether a cell is free, and
 * which line to draw. The functions read only the grid they are given and keep no state, so they
 * can be called in any order. Score and direction share the same line test but settle double lines
 * differently, so the line drawn need not be the one that decided the score.
 */
#include "tic_tac_toe/board.h"

namespace tic_tac_toe {
namespace {

bool IsMark(int32_t cell) { return cell == kHuman || cell == kAi; }

// With all three equal, testing one is enough; without that test three free cells would count as a
// line.
bool SameMark(int32_t a, int32_t b, int32_t c) { return a == b && b == c && IsMark(a); }

// Callers pass a cell SameMark has accepted, so a mark other than kHuman is kAi.
int32_t ScoreOf(int32_t mark) { return mark == kHuman ? kHumanWinScore : kAiWinScore; }

}  // namespace

std::string_view ToString(GameOverDirection direction) {
    switch (direction) {
        case GameOverDirection::VerticalMiddle: return "VerticalMiddle";
        case GameOverDirection::VerticalUp: return "VerticalUp";
        case GameOverDirection::VerticalDown: return "VerticalDown";
        case GameOverDirection::HorizontalMiddle: return "HorizontalMiddle";
        case GameOverDirection::HorizontalUp: return "HorizontalUp";
        case GameOverDirection::HorizontalDown: return "HorizontalDown";
        case GameOverDirection::RightDiagonal: return "RightDiagonal";
        case GameOverDirection::LeftDiagonal: return "LeftDiagonal";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

bool IsMoveLeft(const Grid& board) {
    for (int i = 0; i < kLength; ++i) {
        for (int j = 0; j < kLength; ++j) {
            if (board[i][j] == kEmpty) return true;
        }
    }
    return false;
}

int32_t EvaluateScore(const Grid& board) {
    for (int i = 0; i < kLength; ++i) {
        if (SameMark(board[i][0], board[i][1], board[i][2])) return ScoreOf(board[i][0]);
    }
    for (int j = 0; j < kLength; ++j) {
        if (SameMark(board[0][j], board[1][j], board[2][j])) return ScoreOf(board[0][j]);
    }
    if (SameMark(board[0][0], board[1][1], board[2][2])) return ScoreOf(board[0][0]);
    if (SameMark(board[0][2], board[1][1], board[2][0])) return ScoreOf(board[0][2]);
    return 0;
}

GameOverDirection GetGameOverDirection(const Grid& board) {
    // Indexed by row, since the enum runs in another order: row 0 is HorizontalUp (4), row 1
    // HorizontalMiddle (3).
    constexpr GameOverDirection kRows[] = {GameOverDirection::HorizontalUp, GameOverDirection::HorizontalMiddle,
                                           GameOverDirection::HorizontalDown};
    constexpr GameOverDirection kColumns[] = {GameOverDirection::VerticalUp, GameOverDirection::VerticalMiddle,
                                              GameOverDirection::VerticalDown};
    GameOverDirection result = GameOverDirection::VerticalMiddle;
    for (int i = 0; i < kLength; ++i) {
        if (SameMark(board[i][0], board[i][1], board[i][2])) result = kRows[i];
    }
    for (int j = 0; j < kLength; ++j) {
        if (SameMark(board[0][j], board[1][j], board[2][j])) result = kColumns[j];
    }
    if (SameMark(board[0][0], board[1][1], board[2][2])) result = GameOverDirection::RightDiagonal;
    // Nothing later could overwrite this one, so it returns directly.
    if (SameMark(board[0][2], board[1][1], board[2][0])) return GameOverDirection::LeftDiagonal;
    return result;
}

}  // namespace tic_tac_toe

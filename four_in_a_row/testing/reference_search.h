/*
 * A depth-limited minimax search with alpha-beta cutoffs, and the leaf score it rests on. Minimax
 * settles finished boards first, hands the board to ScorePosition when the depth runs out, and
 * otherwise tries each open column and calls itself for the other side. Values are from the
 * computer's point of view at every level, so the maximising side drops ai_piece and the
 * minimising side player_piece. Nothing is kept between calls, and the caller's board is left
 * unchanged.
 */
#pragma once

// The opponent written step by step on grids: fresh board copies per trial move, windows cut into
// new arrays. Too slow for play; tests and benchmarks hold the fast search to its answers.
// Header only, and never part of the game library.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "four_in_a_row/board.h"
#include "four_in_a_row/opponent.h"
#include "shell/constant.h"

namespace FIAR::reference {

// Adds 30 for each of the side's pieces in the centre column, then EvaluateWindow for every run of
// four. A piece counts once in each window that holds it.
inline int32_t ScorePosition(const Grid& board, int32_t piece) {
    int32_t score = 0;

    std::vector<int32_t> centreArray;
    for (int32_t r = 0; r < row_count; ++r) centreArray.push_back(board[r][col_count / 2]);
    int32_t centreCount = 0;
    for (int32_t value : centreArray) centreCount += value == piece ? 1 : 0;
    score += centreCount * 30;

    for (int32_t r = 0; r < row_count; ++r) {
        std::vector<int32_t> rowArray;
        for (int32_t c = 0; c < col_count; ++c) rowArray.push_back(board[r][c]);
        // With seven columns the starts run from 0 to 3, so the last window covers columns 3 to 6.
        for (int32_t c = 0; c < col_count - 3; ++c) {
            std::vector<int32_t> window = Constant::Slice(rowArray, c, c + window_length);
            score += EvaluateWindow(window, piece);
        }
    }

    for (int32_t c = 0; c < col_count; ++c) {
        std::vector<int32_t> colArray;
        for (int32_t r = 0; r < row_count; ++r) colArray.push_back(board[r][c]);
        for (int32_t r = 0; r < row_count - 3; ++r) {
            std::vector<int32_t> window = Constant::Slice(colArray, r, r + window_length);
            score += EvaluateWindow(window, piece);
        }
    }

    for (int32_t r = 0; r < row_count - 3; ++r) {
        for (int32_t c = 0; c < col_count - 3; ++c) {
            std::vector<int32_t> window;
            for (int32_t i = 0; i < window_length; ++i) window.push_back(board[r + i][c + i]);
            score += EvaluateWindow(window, piece);
        }
    }

    // These windows start three rows up and step down as the column grows: r = 0, c = 0 gives
    // (3,0), (2,1), (1,2), (0,3).
    for (int32_t r = 0; r < row_count - 3; ++r) {
        for (int32_t c = 0; c < col_count - 3; ++c) {
            std::vector<int32_t> window;
            for (int32_t i = 0; i < window_length; ++i) window.push_back(board[r + 3 - i][c + i]);
            score += EvaluateWindow(window, piece);
        }
    }
    return score;
}

inline SearchResult Minimax(const Grid& board, int32_t depth, double alpha, double beta, bool isMax) {
    const std::vector<int32_t> validLocations = GetValidLocations(board);
    const bool isTerminal = IsTerminalNode(board);
    // Tested before the depth, so a win made by the last searched move gets the full win value and
    // not a window score. No column is returned, as there is no move to choose.
    if (isTerminal) {
        if (WinningMove(board, ai_piece)) return {std::nullopt, kWinValue};
        if (WinningMove(board, player_piece)) return {std::nullopt, -kWinValue};
        return {std::nullopt, 0.0};
    }
    if (depth == 0) return {std::nullopt, static_cast<double>(ScorePosition(board, ai_piece))};

    if (isMax) {
        double value = -kInfinity;
        std::optional<int32_t> column;
        for (int32_t col : validLocations) {
            const int32_t row = GetNextOpenRow(board, col);
            Grid copy = board;
            DropPiece(copy, row, col, ai_piece);
            const double score = Minimax(copy, depth - 1, alpha, beta, false).value;
            // The strict comparison keeps the first of equally good columns, so the order of
            // GetValidLocations decides ties.
            if (score > value) {
                value = score;
                column = col;
            }
            alpha = std::max(alpha, value);
            // The minimising caller already has an answer no higher than this one, so the columns
            // left cannot change its choice.
            if (alpha >= beta) break;
        }
        return {column, value};
    }

    double value = kInfinity;
    std::optional<int32_t> column;
    for (int32_t col : validLocations) {
        const int32_t row = GetNextOpenRow(board, col);
        Grid copy = board;
        DropPiece(copy, row, col, player_piece);
        const double score = Minimax(copy, depth - 1, alpha, beta, true).value;
        if (score < value) {
            value = score;
            column = col;
        }
        // The mirror of the branch above: a low reply lowers beta, and the loop ends once the
        // maximising caller has something at least as good.
        beta = std::min(beta, value);
        if (alpha >= beta) break;
    }
    return {column, value};
}

}  // namespace FIAR::reference

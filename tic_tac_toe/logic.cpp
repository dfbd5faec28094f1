/*
 * Forwards member calls to the free functions, supplying `difficulty` as search depth and `Board`
 * as the position to draw.
 */
#include "tic_tac_toe/logic.h"

namespace tic_tac_toe {

// The namespace qualifier matters: unqualified, the name finds the member and recurses.
bool TicTacToeLogic::IsMoveLeft(const Grid& board) const { return tic_tac_toe::IsMoveLeft(board); }

int32_t TicTacToeLogic::EvaluateScore(const Grid& board) const { return tic_tac_toe::EvaluateScore(board); }

int32_t TicTacToeLogic::MiniMax(const Grid& board, int32_t depth, bool isMax) const {
    return tic_tac_toe::MiniMax(board, depth, isMax);
}

Move TicTacToeLogic::FindBestMove(const Grid& board) const { return tic_tac_toe::FindBestMove(board, difficulty); }

GameOverDirection TicTacToeLogic::GetGameOverDirection() const { return tic_tac_toe::GetGameOverDirection(Board); }

}  // namespace tic_tac_toe

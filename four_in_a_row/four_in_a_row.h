#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "four_in_a_row/board.h"
#include "four_in_a_row/enums.h"
#include "four_in_a_row/opponent.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

// The four-in-a-row table: takes the human's drops from the column buttons, plays the computer's
// replies, animates every piece down its column, reports wins and draws, and on play again clears
// the board and lets the loser of the last game open the next one.
class FourInARow : public platform::Component {
public:
    template <typename T>
    using Grid6x7 = std::array<std::array<T, FIAR::col_count>, FIAR::row_count>;

    static inline platform::StaticInstance<FourInARow> Instance;

    FourInARow() = default;

    // Entry 6 * c + r is the cell of row r (0 at the bottom), column c.
    std::vector<platform::Handle<platform::RectTransform>> CellList;
    // Where a new piece of each column starts; the piece is made its child.
    std::vector<platform::Handle<platform::RectTransform>> TopPosCellList;
    std::vector<platform::Handle<platform::Button>> Buttons;
    Grid6x7<platform::Handle<platform::SceneObject>> PieceContainer{};
    Grid6x7<platform::Handle<platform::RectTransform>> GameBoard{};
    FIAR::Grid Board{};
    platform::Prefab redPiece;
    platform::Prefab bluePiece;
    std::vector<platform::Handle<platform::Text>> board;
    // Optional: a bar laid over the four winning cells while the game is over.
    platform::Handle<platform::Image> winLine;

    void ButtonCallBack(int32_t colNumber);
    platform::Routine AiTurn();
    void ResetGame();
    void GameOverBtnsCallBack(int32_t tag, int32_t index);
    void OnColorChanged();
    void SetBoardColor();
    void SetPlayer(FIAR::Player _player);

    // The rules, on any board; HasMove reads the live one.
    void DropPiece(FIAR::Grid& grid, int32_t r, int32_t c, int32_t piece) const;
    bool IsValidLocation(const FIAR::Grid& grid, int32_t c) const;
    int32_t GetNextOpenRow(const FIAR::Grid& grid, int32_t c) const;
    bool WinningMove(const FIAR::Grid& grid, int32_t piece) const;
    std::vector<FIAR::CellPosition> GetWinPosition(const FIAR::Grid& grid, int32_t piece) const;
    bool HasMove() const;
    bool IsTerminalNode(const FIAR::Grid& grid) const;
    std::vector<int32_t> GetValidLocations(const FIAR::Grid& grid) const;
    int32_t EvaluateWindow(std::span<const int32_t> window, int32_t piece) const;
    int32_t ScorePosition(const FIAR::Grid& grid, int32_t piece) const;
    FIAR::SearchResult Minimax(const FIAR::Grid& grid, int32_t depth, double alpha, double beta, bool isMax) const;

    // Read-only views of the turn state, for tests.
    FIAR::Player CurrentPlayer() const { return Player; }
    bool IsHumanTurn() const { return isHumanTurn; }
    int32_t PreviousWinState() const { return previousWinState; }
    // How long the last dropped piece takes to land.
    float LastDropSeconds() const { return durationtime; }

protected:
    void Start() override;

private:
    // Drops a copy of the template from the top of the column into row r and writes the board.
    void Drop(const platform::Prefab& piece, int32_t r, int32_t c, int32_t value);
    void HighlightWin(const std::vector<FIAR::CellPosition>& line);
    void ShowWinLine(const std::vector<FIAR::CellPosition>& line);
    void PlayGameOverSound();

    FIAR::Player Player = static_cast<FIAR::Player>(0);
    float durationtime = 0;
    int32_t row = 6;
    int32_t col = 7;
    int32_t row_count = FIAR::row_count;
    int32_t col_count = FIAR::col_count;
    int32_t player_piece = FIAR::player_piece;
    int32_t ai_piece = FIAR::ai_piece;
    [[maybe_unused]] int32_t window_length = FIAR::window_length;
    int32_t previousWinState = 1;
    bool isHumanTurn = false;
    float winLineOpacity = 1;

};

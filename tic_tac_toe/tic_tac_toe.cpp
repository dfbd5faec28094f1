/*
 * Runs a match between the player and the computer on nine buttons. A click places the player's
 * mark, then either ends the game or hands over to the AiTurn coroutine, which answers and hands
 * back or ends it. ResetGame clears the board, and SetTurn later picks the opener from the
 * previous result. `Board` holds the position, while `player` and `opening` decide whether a click
 * counts, so they must be set before control returns to the player.
 */
#include "tic_tac_toe/tic_tac_toe.h"

#include "shell/game_manager.h"
#include "platform/core/random.h"
#include "platform/ui/ui_tweens.h"
#include "tic_tac_toe/tic_tac_toe_ui.h"

using namespace platform;

void TicTacToe::Start() {
    Instance.Replace(this);

    int32_t k = 0;
    for (int32_t i = 0; i < length; ++i) {
        for (int32_t j = 0; j < length; ++j) {
            // Cells are listed row by row, so Cells[5] lands at [1][2]; if there are fewer than
            // nine, the remaining slots keep what they had.
            if (static_cast<size_t>(k) < Cells.size()) GameBoard[i][j] = Cells[k];
            Board[i][j] = empty;
            ++k;
        }
    }

    for (int32_t i = 0; i < length; ++i) {
        for (int32_t j = 0; j < length; ++j) {
            Button* button = GameBoard[i][j].Get();
            if (!button) continue;
            // i and j are captured by value, because the loop variables are gone when a click
            // arrives.
            button->onClick.AddListener(this, [this, i, j] { ButtonCallBack(i, j); });
        }
    }

    SetPlayer(human);
}

void TicTacToe::SetPlayer(int32_t _player) {
    player = _player;
    if (TicTacToeUI* ui = TicTacToeUI::Instance.Get(GetEngine())) ui->DisPlayTurn(_player);
}

void TicTacToe::ButtonCallBack(int32_t i, int32_t j) {
    GameManager* manager = GameManager::Instance.Get(GetEngine());
    // `player` stays `ai` while AiTurn waits, which keeps a second click from placing another
    // mark.
    if (!manager || !manager->isGameStart || manager->isGameOver || player != human) return;
    // The board is cleared before the opener is known; a click then would steal the computer's opening.
    if (opening) return;
    if (Board[i][j] != empty) return;

    Board[i][j] = human;
    FillAnimation(i, j, O);

    if (EvaluateScore(Board) == tic_tac_toe::kHumanWinScore) {
        // Kept for SetTurn: 1 when the player won, 2 when the computer won, 0 for a draw.
        ThisLaunch(GetEngine()).previousWinState = 1;
    } else if (IsMoveLeft(Board)) {
        SetPlayer(ai);
        StartCoroutine(AiTurn());
        return;
    } else {
        ThisLaunch(GetEngine()).previousWinState = 0;
    }

    manager->GameOver();
    if (TicTacToeUI* ui = TicTacToeUI::Instance.Get(GetEngine())) ui->GameOver();
}

Image* TicTacToe::CellImage(int32_t i, int32_t j) const {
    Button* button = GameBoard[i][j].Get();
    if (!button) return nullptr;
    // The button's target graphic is preferred; its own Image component is used when that graphic
    // is not an Image.
    if (auto* image = dynamic_cast<Image*>(button->targetGraphic.Get())) return image;
    return button->GetComponent<Image>();
}

void TicTacToe::FillAnimation(int32_t i, int32_t j, const tic_tac_toe::Picture& _sprite) {
    Image* image = CellImage(i, j);
    if (!image) return;
    _sprite.ApplyTo(*image);
    // ApplyTo sets neither type nor amount, so both are set here, with the amount at zero for the
    // fill to start from.
    image->type = ImageType::Filled;
    image->fillAmount = 0;
    // Nothing waits for it: the move is on the board before the mark has finished appearing.
    FillTo(image, 1.0f, 0.3f);
}

Routine TicTacToe::AiTurn() {
    co_await WaitForSeconds(0.3);

    tic_tac_toe::Move move = FindBestMove(Board);
    // A full board has no move to make; never write the no-move marker into the grid.
    if (move == tic_tac_toe::kNoMove) co_return;
    auto [r, c] = move;
    Board[r][c] = ai;
    FillAnimation(r, c, X);

    GameManager* manager = GameManager::Instance.Get(GetEngine());
    TicTacToeUI* ui = TicTacToeUI::Instance.Get(GetEngine());
    if (EvaluateScore(Board) == tic_tac_toe::kAiWinScore) {
        ThisLaunch(GetEngine()).previousWinState = 2;
    } else if (IsMoveLeft(Board)) {
        SetPlayer(human);
        co_return;
    } else {
        ThisLaunch(GetEngine()).previousWinState = 0;
    }

    if (ui) ui->GameOver();
    if (manager) manager->GameOver();
}

void TicTacToe::ResetGame() {
    difficulty = GetEngine().random.Range(2, 11);
    for (int32_t i = 0; i < length; ++i) {
        for (int32_t j = 0; j < length; ++j) {
            if (Image* image = CellImage(i, j)) transpanrent.ApplyTo(*image);
            Board[i][j] = empty;
        }
    }
    if (TicTacToeUI* ui = TicTacToeUI::Instance.Get(GetEngine())) ui->ResetDiretion();
    // After a game the player won, `player` is still human, so this flag alone refuses clicks
    // until SetTurn resumes.
    opening = true;
    StartCoroutine(SetTurn());
}

Routine TicTacToe::SetTurn() {
    co_await WaitForSeconds(1.0);
    opening = false;

    const int32_t previousWinState = ThisLaunch(GetEngine()).previousWinState;
    if (previousWinState == 0) {
        int32_t p = GetEngine().random.Range(1, 3);
        SetPlayer(p);
        // AiTurn waits before it reads the board; p uses the cell values, so 1 is the player.
        if (p != 1) StartCoroutine(AiTurn());
    } else if (previousWinState == 1) {
        // The loser opens: the computer after a player's win, the player after the computer's.
        StartCoroutine(AiTurn());
        player = ai;
        SetPlayer(ai);
    } else {
        player = human;
        SetPlayer(human);
    }
}

#include "four_in_a_row/four_in_a_row.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "four_in_a_row/color_picker_drawer.h"
#include "four_in_a_row/four_in_a_row_ui.h"
#include "shell/game_manager.h"
#include "four_in_a_row/sound_manager.h"
#include "four_in_a_row/ui_manager.h"
#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/core/settings.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_tweens.h"
#include "shell/constant.h"

using namespace platform;
using FIAR::CellPosition;
using FIAR::Grid;

namespace {

// The board before the player has chosen a colour of their own: a deep blue.
const Color kDefaultBoardColor = Color::FromHex(0x2D5BD3);

// The computer thinks through its second of waiting, a few milliseconds of each frame, so that no
// frame holds the screen for a whole search, however deep it goes or however slow the machine.
constexpr double kThinkingSecondsPerFrame = 0.004;
constexpr int64_t kMovesBetweenClockReads = 64;

void ThinkForAFrame(FIAR::SteppedMinimax& search) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kThinkingSecondsPerFrame));
    while (!search.Advance(kMovesBetweenClockReads) && Clock::now() < until) {
    }
}

// Takes a pointer to member so that the clip is read only once a sound manager has been found;
// with none, the game plays on silently.
void PlayOn(Engine& engine, const std::shared_ptr<AudioClip> SoundManager::*clip) {
    if (SoundManager* sounds = SoundManager::Instance.Get(engine)) sounds->PlaySound(sounds->*clip);
}

}  // namespace

void FourInARow::Start() {
    SetBoardColor();
    if (FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine()))
        ui->action.AddListener(this, [this](int32_t tag, int32_t index) { GameOverBtnsCallBack(tag, index); });
    // Heard only while this table is enabled and active.
    ColorPickerDrawer::ThisLaunch(GetEngine()).action.AddListener(this, [this] {
        if (isActiveAndEnabled()) OnColorChanged();
    });
    // A second table goes at the end of the frame; until then it is wired like the first.
    Instance.KeepFirstDestroySecond(this);

    for (int32_t c = 0; c < col_count; ++c) {
        for (int32_t r = 0; r < row_count; ++r) {
            // CellList runs column by column, while the grids are indexed by row first: entry 15
            // is 6 * 2 + 3, so it becomes GameBoard[3][2]. A missing entry leaves an empty handle,
            // and Drop then leaves the piece at the top of its column.
            const size_t cell = static_cast<size_t>(row_count * c + r);
            GameBoard[r][c] = cell < CellList.size() ? CellList[cell] : Handle<RectTransform>();
            Board[r][c] = 0;
        }
    }
    for (size_t i = 0; i < Buttons.size(); ++i) {
        Button* button = Buttons[i].Get();
        // A missing button is skipped without shifting the others, since the column comes from the
        // position in the list.
        if (!button) continue;
        const auto column = static_cast<int32_t>(i);
        button->onClick.AddListener(this, [this, column] { ButtonCallBack(column); });
    }
    isHumanTurn = true;
    Player = FIAR::Player::Human;
    // Remembered now because ShowWinLine sets the bar to 0 and needs a value to fade back to.
    if (Image* bar = winLine.Get()) winLineOpacity = bar->Opacity();
}


void FourInARow::OnColorChanged() { SetBoardColor(); }

void FourInARow::SetBoardColor() {
    for (const Handle<RectTransform>& cell : CellList) {
        Image* image = cell ? cell->gameObject()->GetComponent<Image>() : nullptr;
        if (!image) continue;
        // Read for every cell: a colour stored meanwhile is taken by the cells still to come.
        const std::string stored = GetEngine().settings.GetString(Constant::selectedcColor, "");
        // The setting is stored without its leading #, which is added here. Text that does not
        // parse as a colour gives the default.
        image->color = ParseHtmlColor("#" + stored).value_or(kDefaultBoardColor);
        image->color.a = 1;  // a stored alpha is ignored: a see-through board would hide the pieces
    }
}

void FourInARow::SetPlayer(FIAR::Player _player) {
    Player = _player;
    isHumanTurn = _player == FIAR::Player::Human;
}

void FourInARow::Drop(const Prefab& piece, int32_t r, int32_t c, int32_t value) {
    RectTransform* top = static_cast<size_t>(c) < TopPosCellList.size() ? TopPosCellList[c].Get() : nullptr;
    SceneObject* copy = piece ? Instantiate(piece, top ? top->gameObject() : nullptr) : nullptr;
    PieceContainer[r][c] = copy;
    if (copy && top) {
        copy->transform()->SetPosition(top->GetPosition());
        durationtime = static_cast<float>(row - r) / 10.0f;
        auto* rect = dynamic_cast<RectTransform*>(copy->transform());
        if (RectTransform* cell = GameBoard[r][c].Get(); cell && rect) {
            // Falls in the board's own units, so that a window resized mid-fall still lands it in its cell.
            const Vec2 start = rect->anchoredPosition;
            rect->SetPosition(cell->GetPosition());
            const Vec2 landed = rect->anchoredPosition;
            rect->anchoredPosition = start;
            AnchorPosTo(rect, landed, durationtime).SetEase(Ease::OutBounce);
        }
    }
    PlayOn(GetEngine(), &SoundManager::dropPiece);
    DropPiece(Board, r, c, value);
}

void FourInARow::HighlightWin(const std::vector<CellPosition>& line) {
    for (const CellPosition& cell : line) {
        if (SceneObject* piece = PieceContainer[cell.row][cell.col].Get())
            ScaleTo(piece->transform(), Vec3{0.6f, 0.6f, 0}, 1).SetLoops(-1).SetIdleRest();
    }
}

void FourInARow::ShowWinLine(const std::vector<CellPosition>& line) {
    Image* bar = winLine.Get();
    if (!bar || line.size() < 2) return;
    RectTransform* first = GameBoard[line.front().row][line.front().col].Get();
    RectTransform* last = GameBoard[line.back().row][line.back().col].Get();
    if (!first || !last) return;
    const Vec3 from = first->GetPosition();
    const Vec3 to = last->GetPosition();
    const Vec3 span = to - from;
    RectTransform* rect = bar->rectTransform();
    bar->gameObject()->SetActive(true);
    // Fades in as the last piece lands.
    bar->SetOpacity(0);
    FadeTo(bar, winLineOpacity, 0.3f).SetDelay(durationtime);
    // Past the two end cells by most of a cell, so that the bar reads as running through all four;
    // measured on the canvas, sized in the board's own units (a board grown for a wide window).
    const float reach = first->WorldRect().width * 0.8f;
    const float unit = std::max(rect->WorldScale().x, 1e-3f);
    rect->sizeDelta = {(span.Length() + reach) / unit, rect->sizeDelta.y};
    rect->SetPosition((from + to) * 0.5f);
    bar->rotation = std::atan2(span.y, span.x) * 180.0f / 3.14159265f;
}

void FourInARow::PlayGameOverSound() { PlayOn(GetEngine(), &SoundManager::gameOver); }

void FourInARow::ButtonCallBack(int32_t colNumber) {
    GameManager* manager = GameManager::Instance.Get(GetEngine());
    if (!manager || !manager->isGameStart || manager->isGameOver) return;
    // Presses during the computer's turn are dropped, not kept for later.
    if (Player != FIAR::Player::Human || !isHumanTurn) return;
    // GetNextOpenRow answers 0 for a full column too, so without this check a press there would
    // overwrite the bottom piece.
    if (colNumber < 0 || colNumber >= col_count || !IsValidLocation(Board, colNumber)) return;

    const int32_t r = GetNextOpenRow(Board, colNumber);
    Drop(redPiece, r, colNumber, player_piece);
    FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine());

    // The win is checked before the moves left, because the piece that fills the board can also
    // complete a line and must not count as a draw.
    if (WinningMove(Board, player_piece)) {
        const std::vector<CellPosition> line = GetWinPosition(Board, player_piece);
        for (const CellPosition& cell : line) {
            PlayGameOverSound();
            HighlightWin({cell});
        }
        ShowWinLine(line);
        manager->GameOver();
        if (ui) ui->GameOverMenu(static_cast<int32_t>(FIAR::Panel::FourInARow));
        if (ui) ui->DisPlayWinner(static_cast<int32_t>(FIAR::Player::Human));
        previousWinState = 1;
    } else if (HasMove()) {
        isHumanTurn = false;
        Player = FIAR::Player::Ai;
        if (ui) ui->DisplayWhoseTurn(FIAR::Player::Ai);
        StartCoroutine(AiTurn());
    } else {
        PlayGameOverSound();
        manager->GameOver();
        if (ui) ui->GameOverMenu(static_cast<int32_t>(FIAR::Panel::FourInARow));
        if (ui) ui->DisPlayWinner(0);
        previousWinState = 0;
    }
}

Routine FourInARow::AiTurn() {
    // The move comes when the second is over, or, on a machine too slow to have finished by then, in
    // the frame the search ends.
    const double moveAt = GetEngine().clock.time + 1;
    const Grid searched = Board;
    const int32_t depth = Constant::ThisLaunch(GetEngine()).difficulty;
    FIAR::SteppedMinimax search(searched, depth, -FIAR::kInfinity, FIAR::kInfinity, true);
    ThinkForAFrame(search);
    while (!search.Done()) {
        co_await NextFrame();
        ThinkForAFrame(search);
    }
    if (const double left = moveAt - GetEngine().clock.time; left > 0) co_await WaitForSeconds(left);
    FIAR::SearchResult choice = search.Result();
    // Searched on the board and depth at the start of the wait; the move is for those at its end.
    const int32_t depthNow = Constant::ThisLaunch(GetEngine()).difficulty;
    if (Board != searched || depthNow != depth) choice = Minimax(Board, depthNow, -FIAR::kInfinity, FIAR::kInfinity, true);
    // The search always answers a playable column on a board still in play; anything else is no move.
    if (!choice.column || !IsValidLocation(Board, *choice.column)) co_return;
    const int32_t c = *choice.column;
    const int32_t r = GetNextOpenRow(Board, c);
    Drop(bluePiece, r, c, ai_piece);

    GameManager* manager = GameManager::Instance.Get(GetEngine());
    FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine());
    if (WinningMove(Board, ai_piece)) {
        const std::vector<CellPosition> line = GetWinPosition(Board, ai_piece);
        HighlightWin(line);
        ShowWinLine(line);
        PlayGameOverSound();
        if (manager) manager->GameOver();
        if (ui) ui->GameOverMenu(static_cast<int32_t>(FIAR::Panel::FourInARow));
        if (ui) ui->DisPlayWinner(static_cast<int32_t>(FIAR::Player::Ai));
        previousWinState = 2;
    } else if (HasMove()) {
        isHumanTurn = true;
        Player = FIAR::Player::Human;
        if (ui) ui->DisplayWhoseTurn(FIAR::Player::Human);
    } else {
        PlayGameOverSound();
        if (manager) manager->GameOver();
        if (ui) ui->DisPlayWinner(0);
        if (ui) ui->GameOverMenu(static_cast<int32_t>(FIAR::Panel::FourInARow));
        previousWinState = 0;
    }
}

void FourInARow::ResetGame() {
    for (int32_t i = 0; i < row; ++i) {
        for (int32_t j = 0; j < col; ++j) {
            if (SceneObject* piece = PieceContainer[i][j].Get()) Destroy(piece);
            PieceContainer[i][j] = nullptr;
            Board[i][j] = 0;
        }
    }
    if (Image* bar = winLine.Get()) bar->gameObject()->SetActive(false);

    FIAR::Player starter = FIAR::Player::Human;
    // The loser opens: after a human win the computer starts, after a computer win the human does,
    // and after a draw a random number decides. The field begins at 1, so a reset before any game
    // has finished also gives the computer the first move.
    const bool computerStarts =
        previousWinState == 1 || (previousWinState == 0 && GetEngine().random.Range(1, 3) == 2);
    if (computerStarts) {
        // The turn may be set after the start because AiTurn waits a second before it changes it.
        StartCoroutine(AiTurn());
        Player = FIAR::Player::Ai;
        isHumanTurn = false;
        starter = FIAR::Player::Ai;
    } else {
        isHumanTurn = true;
        Player = FIAR::Player::Human;
    }
    if (FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine())) ui->DisplayWhoseTurn(starter);
}

void FourInARow::GameOverBtnsCallBack(int32_t tag, int32_t index) {
    // The tag tells which game's panel was pressed; presses meant for another are ignored.
    if (tag != static_cast<int32_t>(FIAR::Panel::FourInARow)) return;
    if (index == 0) {
        gameObject()->GetEngine().scenes.LoadScene(0);
    } else if (index == 1) {
        if (FourInARowUI* menus = FourInARowUI::Instance.Get(GetEngine())) menus->PlayAgainCallBack();
    }
}

// The FIAR:: in these forwarders is needed: inside the class the bare name finds the member, which
// would call itself. DropPiece here changes only the grid it is given; the visible piece and the
// sound come from Drop.
void FourInARow::DropPiece(Grid& grid, int32_t r, int32_t c, int32_t piece) const { FIAR::DropPiece(grid, r, c, piece); }
bool FourInARow::IsValidLocation(const Grid& grid, int32_t c) const { return FIAR::IsValidLocation(grid, c); }
int32_t FourInARow::GetNextOpenRow(const Grid& grid, int32_t c) const { return FIAR::GetNextOpenRow(grid, c); }
bool FourInARow::WinningMove(const Grid& grid, int32_t piece) const { return FIAR::WinningMove(grid, piece); }
std::vector<CellPosition> FourInARow::GetWinPosition(const Grid& grid, int32_t piece) const {
    return FIAR::GetWinPosition(grid, piece);
}
bool FourInARow::HasMove() const { return FIAR::HasMove(Board); }
bool FourInARow::IsTerminalNode(const Grid& grid) const { return FIAR::IsTerminalNode(grid); }
std::vector<int32_t> FourInARow::GetValidLocations(const Grid& grid) const { return FIAR::GetValidLocations(grid); }
int32_t FourInARow::EvaluateWindow(std::span<const int32_t> window, int32_t piece) const {
    return FIAR::EvaluateWindow(window, piece);
}
int32_t FourInARow::ScorePosition(const Grid& grid, int32_t piece) const { return FIAR::ScorePosition(grid, piece); }
FIAR::SearchResult FourInARow::Minimax(const Grid& grid, int32_t depth, double alpha, double beta, bool isMax) const {
    return FIAR::Minimax(grid, depth, alpha, beta, isMax);
}

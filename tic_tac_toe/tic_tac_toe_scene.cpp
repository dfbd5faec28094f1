/*
 * Builds the tic-tac-toe screen in code and wires its pieces together. Small helpers each make one
 * kind of element from the shared geometry constants, and the builder passes the results to the
 * match, the UI component and the layout through their fields. Order matters in two ways: later
 * children of the canvas are drawn over earlier ones, and the layout comes last because it needs
 * the finished pieces, some of them looked up by name.
 */
#include "tic_tac_toe/tic_tac_toe_scene.h"

#include <array>
#include <string>

#include "shell/game_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "shell/confetti.h"
#include "shell/first_move_guide.h"
#include "shell/hide_while.h"
#include "shell/keyboard_grid.h"
#include "shell/result_flourish.h"
#include "shell/top_bar.h"
#include "tic_tac_toe/board.h"
#include "tic_tac_toe/tic_tac_toe.h"
#include "tic_tac_toe/tic_tac_toe_layout.h"
#include "tic_tac_toe/tic_tac_toe_ui.h"
#include "tic_tac_toe/tic_tac_toe_tally.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Board geometry in canvas units, relative to the board's centre.
constexpr float kBoardY = -40;
// Half of this is 470; the outer cells reach 300 + 145 = 445 from the centre, so they stay inside
// the board.
constexpr float kBoardSize = 940;
// Cells of 290 at this pitch leave gaps of 10, so a grid bar 14 thick reaches 2 units into the
// cells on both sides.
constexpr float kCellPitch = 300;
constexpr float kCellSize = 290;
constexpr float kMarkSize = 210;
constexpr float kGridLength = 860;
constexpr float kGridThickness = 14;
constexpr float kLineThickness = 34;

const Color kBoardColour = Color::FromHex(0x343A73);
const Color kGridColour = Color::FromHex(0xFFFFFF, 0.85f);

// Alpha 0: a free cell keeps its mark image, which simply shows nothing.
const tic_tac_toe::Picture kFree{Sprite{SpriteShape::Square}, Color(1, 1, 1, 0), FillType::Radial360, 0};
// The nought is drawn round like a pen stroke; the cross wipes in from the left.
const tic_tac_toe::Picture kNought{Sprite{SpriteShape::Nought}, palette::secondary, FillType::Radial360, 0};
const tic_tac_toe::Picture kCross{Sprite{SpriteShape::Cross}, palette::primary, FillType::Horizontal, 0};

// Columns 0, 1, 2 land at -300, 0, 300.
float CellX(int j) { return (static_cast<float>(j) - 1) * kCellPitch; }
// The y axis points up, so the sign is turned: row 0 is the top row at 300 and row 2 the bottom
// one at -300.
float CellY(int i) { return (1 - static_cast<float>(i)) * kCellPitch; }

// A thin rounded bar whose length runs along its own y axis, so that growing the y scale draws it in.
Image* CreateBar(const std::string& name, SceneObject* parent, Color color, float x, float y, float length,
                 float thickness, float rotation) {
    // Thickness goes in as the width and length as the height, which is what puts the length on
    // the y axis. Half the thickness as corner radius makes the ends round.
    Image* bar = CreateImage(name, parent, Sprite{SpriteShape::RoundedRect}, color, x, y, thickness, length);
    bar->cornerRadius = thickness / 2;
    bar->rotation = rotation;
    // The bars overlap the cell edges and must not take presses meant for a cell.
    bar->raycastTarget = false;
    return bar;
}

// A cell: a transparent catcher the size of the cell takes the press; the mark is drawn smaller on top.
Button* CreateCell(int index, SceneObject* board) {
    // Cells are numbered row by row from the top left: index 5 is row 1, column 2, centred at
    // (300, 0).
    const int i = index / 3, j = index % 3;
    SceneObject* cell = CreateUIObject("Cells" + std::to_string(index), board);
    Place(cell, CellX(j), CellY(i), kCellSize, kCellSize);
    AddImage(cell, Sprite{}, Color(0, 0, 0, 0));
    Image* mark = CreateImage("Mark", cell, kFree.sprite, kFree.color, 0, 0, kMarkSize, kMarkSize);
    mark->raycastTarget = false;
    auto* button = cell->AddComponent<Button>();
    // The catcher is fully transparent, so the button's graphic is the mark instead.
    button->targetGraphic = mark;
    return button;
}

// The winning-line picture of one direction: a bar along its own x axis, grown sideways when shown.
Image* CreateWinningLine(tic_tac_toe::GameOverDirection direction, SceneObject* board) {
    using D = tic_tac_toe::GameOverDirection;
    // A straight line is 900 long, 450 to each side of the centre: well past the outer cell
    // centres at 300 and 20 short of the board's edge. Rows use the defaults; columns are turned
    // by 90.
    float x = 0, y = 0, length = kGridLength + 40, rotation = 0;
    switch (direction) {
        case D::VerticalUp: x = CellX(0); rotation = 90; break;
        case D::VerticalMiddle: x = CellX(1); rotation = 90; break;
        case D::VerticalDown: x = CellX(2); rotation = 90; break;
        case D::HorizontalUp: y = CellY(0); break;
        case D::HorizontalMiddle: y = CellY(1); break;
        case D::HorizontalDown: y = CellY(2); break;
        // The corner cells' centres are about 849 apart, so the diagonals need the longer bar.
        // RightDiagonal runs from the top left to the bottom right, LeftDiagonal from the bottom
        // left to the top right.
        case D::RightDiagonal: length = 1080; rotation = -45; break;
        case D::LeftDiagonal: length = 1080; rotation = 45; break;
    }
    // The object is named with the direction's own text, so renaming it breaks any lookup by line
    // name.
    Image* line = CreateImage(std::string(tic_tac_toe::ToString(direction)), board, Sprite{SpriteShape::RoundedRect},
                              palette::accent, x, y, length, kLineThickness);
    line->cornerRadius = kLineThickness / 2;
    line->rotation = rotation;
    line->raycastTarget = false;
    line->gameObject()->SetActive(false);
    return line;
}

// The text box spans -30 to 190 and the icon ends at -48, which leaves 18 between them.
void CreateLegendEntry(SceneObject* parent, const std::string& name, const tic_tac_toe::Picture& mark,
                       const std::string& label, float x) {
    SceneObject* entry = CreateUIObject(name, parent);
    Place(entry, x, 0, 320, 110);
    Image* icon = CreateImage("Icon", entry, mark.sprite, mark.color, -90, 0, 84, 84);
    icon->raycastTarget = false;
    Text* text = CreateText("Text", entry, label, 52, palette::lightText, 80, 0, 220, 100, true);
    text->alignment = TextAnchor::MiddleLeft;
}

// The backdrop stretches over the whole canvas, so the board behind it cannot be tapped while the
// menu is open.
void BuildMenuPanel(SceneObject* canvas, TicTacToeUI* ui) {
    SceneObject* panel = CreateUIObject("panelMenu", canvas);
    Rect(panel)->Stretch();
    AddImage(panel, Sprite{}, Color::FromHex(0x1B1F3B, 0.82f));

    // Shares the board's centre height, so the card opens right over the board.
    Image* card = CreatePanel("Card", panel, palette::panel, 0, kBoardY, 860, 980);
    SceneObject* face = card->gameObject();
    Image* icon = CreateImage("Icon", face, Sprite{SpriteShape::IconTicTacToe}, Color(1, 1, 1, 1), 0, 250, 300, 300);
    icon->raycastTarget = false;
    CreateText("Title", face, "Tic Tac Toe", 104, palette::darkText, 0, 30, 760, 130, true);
    CreateText("Subtitle", face, "Get three in a row to win", 46, Color::FromHex(0x5A6088), 0, -70, 760,
               70);
    // The button is only handed over here: its handler, PlayCallBack, is private to TicTacToeUI.
    Button* play = CreateButton("btnPlay", face, "Play", palette::primary, 0, -260, 560, 170, 72);
    ui->panelMenu = panel;
    ui->btnPlay = play;
}

// The two buttons span -400 to 160 and 220 to 380, a gap of 60 within the 1000 wide holder.
void BuildGameOverButtons(SceneObject* canvas, TicTacToeUI* ui) {
    SceneObject* panel = CreateUIObject("gameOverButtons", canvas);
    Place(panel, 0, -730, 1000, 200);
    Button* again = CreateButton("btnPlayAgain", panel, "Play Again", palette::primary, -120, 0, 560, 160, 64);
    again->onClick.AddListener(ui, [ui] { ui->PlayAgainCallBack(); });
    Button* home = CreateIconButton("btnGameOverHome", panel, SpriteShape::Home, palette::secondary, 300, 0, 160);
    home->onClick.AddListener(ui, [ui] { ui->HomeCallBack(); });
    // Starts hidden; the top bar's home button also depends on this flag, through the HideWhile
    // condition set in the builder.
    panel->SetActive(false);
    ui->gameOverButtons = panel;
}

}  // namespace

void BuildTicTacToeScene(Engine& engine) {
    engine.CreateObject("StatisticsTally")->AddComponent<TicTacToeTally>();
    engine.CreateObject("GameManager")->AddComponent<GameManager>();
    TicTacToeUI* ui = engine.CreateObject("TicTacToeUI")->AddComponent<TicTacToeUI>();
    TicTacToe* game = engine.CreateObject("TicTacToe")->AddComponent<TicTacToe>();
    // The player is the nought and the computer the cross. The legend and the guide's text say the
    // same, so a swap here must be made there too.
    game->transpanrent = kFree;
    game->O = kNought;
    game->X = kCross;

    SceneObject* canvas = CreateCanvas(engine, "Canvas")->gameObject();

    // Faint oversized marks behind everything, for a calmer, less empty backdrop.
    CreateImage("DecorCross", canvas, Sprite{SpriteShape::Cross}, palette::primary.WithAlpha(0.07f), -470, -900, 380,
                380)->raycastTarget = false;
    CreateImage("DecorNought", canvas, Sprite{SpriteShape::Nought}, palette::secondary.WithAlpha(0.07f), 470, -890,
                400, 400)->raycastTarget = false;

    // The turn and result texts share the spot at y 570, so only one should be active at a time;
    // both start hidden behind the menu.
    Text* turn = CreateText("txtTurn", canvas, "", 64, palette::lightText, 0, 570, 1000, 110, true);
    turn->gameObject()->SetActive(false);
    Text* winner = CreateText("txtWinner", canvas, "", 104, palette::accent, 0, 570, 1000, 140, true);
    // A win pops in green under confetti, a loss in red with a shake, a draw in amber.
    auto* flourish = winner->gameObject()->AddComponent<ResultFlourish>();
    flourish->text = winner;
    // Reads the state when asked, not now: it belongs to the launch and may still hold the result
    // of an earlier visit. 1 is the player's win, 2 the computer's, and anything else counts as a
    // draw.
    flourish->outcome = [flourish] {
        const int32_t state = TicTacToe::ThisLaunch(flourish->GetEngine()).previousWinState;
        return state == 1 ? ResultKind::Win : state == 2 ? ResultKind::Loss : ResultKind::Draw;
    };
    flourish->win = {palette::success, {}};
    flourish->loss = {palette::danger, {}};
    flourish->draw = {palette::accent, {}};
    winner->gameObject()->SetActive(false);
    ui->txtTurn = turn;
    ui->txtWinner = winner;

    // This is the panel's face; cells, bars and winning lines are its children, so they move and
    // scale with the board.
    SceneObject* board = CreatePanel("Board", canvas, kBoardColour, 0, kBoardY, kBoardSize, kBoardSize, 56)->gameObject();
    // Upright bars at x -150 and 150, halfway between columns. The name is built before the push,
    // so the four bars are numbered 0 to 3.
    for (float offset : {-kCellPitch / 2, kCellPitch / 2})
        ui->borderImages.push_back(CreateBar("borderImages" + std::to_string(ui->borderImages.size()), board,
                                             kGridColour, offset, 0, kGridLength, kGridThickness, 0));
    // The level bars are the same upright bar turned by 90, so all four grow through their y
    // scale.
    for (float offset : {kCellPitch / 2, -kCellPitch / 2})
        ui->borderImages.push_back(CreateBar("borderImages" + std::to_string(ui->borderImages.size()), board,
                                             kGridColour, 0, offset, kGridLength, kGridThickness, 90));
    // The position in Cells must equal the cell's index, as row and column are derived from it;
    // the guide below also relies on 4 being the centre.
    for (int k = 0; k < 9; ++k) game->Cells.push_back(CreateCell(k, board));
    board->AddComponent<KeyboardGrid>()->buttons = game->Cells;
    using D = tic_tac_toe::GameOverDirection;
    // Made after the cells, so a winning line lies over the marks. The list is not in board order:
    // entry 0 is the middle column.
    for (D direction : {D::VerticalMiddle, D::VerticalUp, D::VerticalDown, D::HorizontalMiddle, D::HorizontalUp,
                        D::HorizontalDown, D::RightDiagonal, D::LeftDiagonal})
        ui->imgDirection.push_back(CreateWinningLine(direction, board));

    SceneObject* legend = CreateUIObject("Legend", canvas);
    // The legend's top edge is at -525, 15 below the board's bottom edge at -510.
    Place(legend, 0, -580, 800, 110);
    CreateLegendEntry(legend, "LegendYou", kNought, "You", -180);
    CreateLegendEntry(legend, "LegendAi", kCross, "AI", 180);

    // The menu comes second so that it also covers the game-over buttons.
    BuildGameOverButtons(canvas, ui);
    BuildMenuPanel(canvas, ui);

    // The top bar stays above the menu's backdrop: back to this game's menu, home to the app's.
    TopBarOptions bar;
    bar.title = "Tic Tac Toe";
    bar.titleName = "Title";
    bar.back = TopBarButton{"BtnBackToMain", SpriteShape::Arrow, 90};
    TopBar built = BuildTopBar(engine, canvas, bar);
    ui->BtnBackToMain = built.back;
    // The game-over sheet carries its own home button; one is enough on the screen.
    auto* hide = built.bar->AddComponent<HideWhile>();
    hide->target = built.home->gameObject();
    // Holds a handle, not a bare pointer: if the sheet is gone, Get gives null and the condition
    // is false.
    hide->condition = [sheet = Handle<SceneObject>(ui->gameOverButtons)] {
        SceneObject* shown = sheet.Get();
        return shown && shown->activeSelf();
    };
    // Confetti last, over everything else on the canvas.
    ScreenParticles* confetti = CreateConfetti(canvas, 0, 520);
    // Can only be linked now, since the flourish was made long before the confetti.
    flourish->confetti = confetti;
    FirstMoveGuide* guide = CreateFirstMoveGuide(canvas, "TicTakToe", GuideGesture::Tap, "Tap a free cell to place your O");
    guide->over = Rect(game->Cells[4]->gameObject());
    // Looks the manager up at each call and stays false while there is none or the game has not
    // started.
    guide->ready = [&engine] { return GameManager::Instance.Get(engine) && GameManager::Instance.Get(engine)->isGameStart; };

    auto* layout = canvas->AddComponent<TicTacToeLayout>();
    layout->boardWidth = kBoardSize;
    // Measured from the board's own centre, -470 to 470, without kBoardY.
    layout->boardBottom = -kBoardSize / 2;
    layout->boardTop = kBoardSize / 2;
    layout->board = Rect(board->Parent());  // the panel with its shadow, not only its face
    layout->topBar = Rect(built.bar);
    layout->txtTurn = Rect(turn->gameObject());
    layout->txtWinner = Rect(winner->gameObject());
    layout->legend = Rect(legend);
    // These names must match the ones passed to CreateLegendEntry above.
    layout->legendYou = Rect(legend->FindChild("LegendYou"));
    layout->legendAi = Rect(legend->FindChild("LegendAi"));
    layout->gameOverButtons = Rect(ui->gameOverButtons.Get());
    layout->menuCard = Rect(ui->panelMenu->FindChild("Card"));
    layout->decorCross = Rect(canvas->FindChild("DecorCross"));
    layout->decorNought = Rect(canvas->FindChild("DecorNought"));
    layout->confetti = Rect(confetti->gameObject());
    // The guide may have no panel or card; guideCard then keeps its default.
    if (SceneObject* panel = guide->panel.Get())
        if (SceneObject* card = panel->FindChild("GuideCard")) layout->guideCard = Rect(card);
}

/*
 * Builds the four-in-a-row screen in code: the service objects first, then a canvas that carries
 * the board, its cards, panels and bars. The Build helpers create the visible objects and hand
 * them to the components that run the game, such as FourInARow, FourInARowUI and
 * ColorPickerDrawer. Order matters twice: later siblings are drawn over earlier ones, and later
 * steps use lists and handles that earlier ones filled. FourInARow reads its lists by index, so
 * cells and columns must be added in the order it expects. Values that change during play are
 * passed as functions and looked up when asked.
 */
#include "four_in_a_row/four_in_a_row_scene.h"

#include <array>
#include <string>

#include "four_in_a_row/board_dressing.h"
#include "four_in_a_row/color_picker_drawer.h"
#include "four_in_a_row/four_in_a_row.h"
#include "four_in_a_row/four_in_a_row_ui.h"
#include "shell/game_manager.h"
#include "four_in_a_row/game_over_buttons.h"
#include "four_in_a_row/game_over_sheet.h"
#include "four_in_a_row/sound_manager.h"
#include "four_in_a_row/table_layout.h"
#include "four_in_a_row/ui_manager.h"
#include "four_in_a_row/four_in_a_row_tally.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/closable.h"
#include "platform/ui/ui_builder.h"
#include "shell/audio_manager.h"
#include "shell/colour_shape_mark.h"
#include "shell/confetti.h"
#include "shell/first_move_guide.h"
#include "shell/hide_while.h"
#include "shell/keyboard_grid.h"
#include "shell/result_flourish.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Board geometry in canvas units, relative to the board's centre.
constexpr float kBoardY = -20;
constexpr float kPitch = 140;
constexpr float kHoleSize = 116;
// Smaller than the hole by 6, so a landed piece shows a dark gap of 3 units all round.
constexpr float kPieceSize = 110;
constexpr float kRim = 30;
constexpr float kTopY = 525;  // where new pieces appear, above the board
// Lower edge of the frame: three of the six rows lie below the centre, so -3 * 140 - 30 = -450.
constexpr float kColumnBottom = -3 * kPitch - kRim;
constexpr float kColumnTop = kTopY + kPitch / 2;
constexpr float kFooterY = 170;  // above the bottom edge

const Color kHole = Color::FromHex(0x151936);
const Color kRed = Color::FromHex(0xFF5252);
const Color kRedRim = Color::FromHex(0xC62828, 0.6f);
const Color kBlue = Color::FromHex(0x4FC3F7);
const Color kBlueRim = Color::FromHex(0x0277BD, 0.6f);
// The shapes that stand in for the two colours where the player asks for them.
constexpr SpriteShape kPlayerMark = SpriteShape::Star;
constexpr SpriteShape kAiMark = SpriteShape::Square;
const Color kLossText = Color::FromHex(0xC62828);  // a deep red that reads on the white card

// The colours the drawer offers; the first is also the board's colour before any choice.
constexpr std::array<uint32_t, 8> kBoardColours = {0x2D5BD3, 0x7B3FE4, 0xE0457B, 0xFF8A3D,
                                                   0xF4C430, 0x2FB36B, 0x00A19A, 0x37474F};

// Centre of a column, with column 3 on the board's axis: column 0 gives -420 and column 6 gives
// 420.
float ColumnX(int c) { return (static_cast<float>(c) - 3) * kPitch; }
// Centre of a row counted from the bottom. Six rows have no middle one, hence the half: row 0
// gives -350, row 5 gives 350.
float RowY(int r) { return (static_cast<float>(r) - 2.5f) * kPitch; }

// Lets presses pass through a purely visual image. Pieces, arrows and the win line lie over the
// column buttons or inside them, and would otherwise take the press themselves. Returns the same
// image so that a creation call can be wrapped in place.
Image* Decor(Image* image) {
    image->raycastTarget = false;
    return image;
}

// A piece: a disc with an inner groove and a soft shine, like a moulded counter; with shapes beside
// colours asked for, its mark (a star or a square) tells whose it is without its colour.
SceneObject* CreatePiece(SceneObject* parent, const std::string& name, Color face, Color groove, SpriteShape mark) {
    SceneObject* piece = CreateUIObject(name, parent);
    Place(piece, 0, 0, kPieceSize, kPieceSize);
    Decor(AddImage(piece, Sprite{SpriteShape::Circle}, face));
    Decor(CreateImage("Groove", piece, Sprite{SpriteShape::Ring, 6}, groove, 0, 0, kPieceSize * 0.7f,
                      kPieceSize * 0.7f));
    Decor(CreateImage("Shine", piece, Sprite{SpriteShape::Circle}, Color(1, 1, 1, 0.35f), -24, 24, 26, 26));
    Image* shape = Decor(CreateImage("ShapeMark", piece, Sprite{mark}, Color(1, 1, 1, 0.9f), 0, 0, kPieceSize * 0.4f,
                                     kPieceSize * 0.4f));
    // The mark starts switched off, so a piece shows plain colour until the component added next
    // has its say.
    shape->SetEnabled(false);
    shape->gameObject()->AddComponent<ColourShapeMark>();
    return piece;
}

// Makes the factory that FourInARow::Drop instantiates for each move, with the column's drop
// position as parent. Everything is captured by value because the function outlives this call and
// its arguments.
Prefab PieceTemplate(const std::string& name, Color face, Color groove, SpriteShape mark) {
    return [name, face, groove, mark](SceneObject* parent) { return CreatePiece(parent, name, face, groove, mark); };
}

// Builds the card above the board that shares one space between the turn line and the result. Both
// texts fill the same area and start inactive, so nothing is written there until the UiManager,
// which receives both, shows one.
void BuildStatusCard(SceneObject* canvas, FIAR::UiManager* ui) {
    // The turn line is drawn red or black, so it sits on a light card.
    SceneObject* card = CreatePanel("StatusCard", canvas, Color(1, 1, 1, 1), 0, 665, 920, 150, 75)->gameObject()->Parent();
    Text* turn = CreateText("txtWhoseTurn", card, "", 58, Color(1, 0, 0, 1), 0, 0, 860, 130, true);
    turn->gameObject()->SetActive(false);
    Text* winner = CreateText("txtWinner", card, "", 84, palette::darkText, 0, 0, 860, 130, true);
    // The result shows once the last piece has landed: a win turns the card green under confetti, a
    // loss shakes it in red.
    auto* flourish = winner->gameObject()->AddComponent<ResultFlourish>();
    flourish->text = winner;
    flourish->card = card->FindChild("Face")->GetComponent<Image>();
    // Asked for at show time because each drop has its own length: Drop sets (6 - r) / 10 seconds,
    // so a piece falling to row 0 takes 0.6 and one stopping in row 5 takes 0.1. Without a table
    // the result need not wait.
    flourish->delay = [flourish] {
        FourInARow* table = FourInARow::Instance.Get(flourish->GetEngine());
        return table ? table->LastDropSeconds() : 0.0f;
    };
    // Translates the table's record of the last game: 1 is a human win, 2 a win for the computer,
    // and 0, or no table, a draw. FourInARow writes that record after its call to DisPlayWinner,
    // so a value read during that call would still be the previous game's.
    flourish->outcome = [flourish] {
        FourInARow* table = FourInARow::Instance.Get(flourish->GetEngine());
        int32_t state = table ? table->PreviousWinState() : 0;
        return state == 1 ? ResultKind::Win : state == 2 ? ResultKind::Loss : ResultKind::Draw;
    };
    flourish->win = {palette::darkText, palette::success};
    flourish->loss = {kLossText, Color(1, 1, 1, 1)};
    flourish->draw = {palette::darkText, Color(1, 1, 1, 1)};
    winner->gameObject()->SetActive(false);
    ui->txtWhoseTurn = turn;
    ui->txtWinner = winner;
}

// Builds the board from back to front: frame, face, tiles, column buttons, drop positions, win
// line. Fills the table's CellList, Buttons and TopPosCellList on the way; FourInARow::Start reads
// the first two by index, so this has to be finished before the table starts.
void BuildBoard(SceneObject* canvas, FourInARow* table) {
    SceneObject* board = CreateUIObject("Board", canvas);
    Place(board, 0, kBoardY, 7 * kPitch, 6 * kPitch);

    Image* rim = CreatePanel("BoardFrame", board, Color::FromHex(0x2346A8), 0, 0, 7 * kPitch + 2 * kRim,
                             6 * kPitch + 2 * kRim, 48);
    rim->raycastTarget = false;
    // The panel has an outer object with an image of its own, which must let presses through as
    // well.
    if (SceneObject* frame = rim->gameObject()->Parent()) frame->GetComponent<Image>()->raycastTarget = false;

    // Beneath the tiles, in their own colour: where two tiles meet at a fraction of a pixel the seam
    // shows the board, not the darker rim.
    Image* face = Decor(CreateImage("BoardFace", board, Sprite{}, Color(0, 0, 0, 0), 0, 0, 7 * kPitch, 6 * kPitch));
    // Its source is set after the cell loop, since no tile exists yet to take the colour from.
    auto* faceTint = face->gameObject()->AddComponent<FIAR::RimTint>();
    faceTint->shade = 1;

    // Cells column by column, row 0 at the bottom: each a tile of board colour with a hole in it.
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 6; ++r) {
            // The same formula by which FourInARow::Start finds a cell, so the loops must stay
            // column outside, row inside: column 3, row 2 is entry 6 * 3 + 2 = 20. Swapping them
            // would send pieces to the wrong holes.
            const int k = 6 * c + r;
            // Tiles are created transparent; SetBoardColor gives them the stored or default colour
            // when the table starts and forces the alpha to 1.
            Image* tile = Decor(CreateImage("CellList" + std::to_string(k), board, Sprite{}, Color(0, 0, 0, 0),
                                            ColumnX(c), RowY(r), kPitch, kPitch));
            Decor(CreateImage("Hole", tile->gameObject(), Sprite{SpriteShape::Circle}, kHole, 0, 0, kHoleSize,
                              kHoleSize));
            Decor(CreateImage("HoleEdge", tile->gameObject(), Sprite{SpriteShape::Ring, 5}, Color(0, 0, 0, 0.28f),
                              0, 0, kHoleSize, kHoleSize));
            table->CellList.push_back(tile->rectTransform());
        }
    }
    // One tile can speak for the board because SetBoardColor paints them all from the same
    // setting. The list must be filled by now: front() on an empty vector is undefined.
    rim->gameObject()->AddComponent<FIAR::RimTint>()->source =
        table->CellList.front()->gameObject()->GetComponent<Image>();
    faceTint->source = table->CellList.front()->gameObject()->GetComponent<Image>();

    // Column buttons: the whole column and the space above it take the press; a faint arrow
    // above each column shows where pieces go in.
    const float height = kColumnTop - kColumnBottom;
    // The column runs from -450 to 595, so it is 1045 high and centred at 72.5, not at the board's
    // own centre.
    const float centre = (kColumnTop + kColumnBottom) / 2;
    for (int c = 0; c < 7; ++c) {
        SceneObject* column = CreateUIObject("Buttons" + std::to_string(c), board);
        Place(column, ColumnX(c), centre, kPitch, height);
        // Invisible, yet deliberately not passed through Decor: this image is what catches the
        // press over the full column.
        AddImage(column, Sprite{}, Color(0, 0, 0, 0));
        // Positions inside the column count from its centre, so 525 - 72.5 = 452.5 puts the arrow
        // at the height where pieces appear.
        Image* arrow = Decor(CreateImage("Arrow", column, Sprite{SpriteShape::Arrow}, palette::lightText.WithAlpha(0.3f),
                                         0, kTopY - centre, 70, 70));
        arrow->rotation = 180;
        auto* button = column->AddComponent<Button>();
        // The button's own image is transparent, so the arrow is the graphic that can show its
        // state.
        button->targetGraphic = arrow;
        // The position in this list is the column number that FourInARow::Start binds to the
        // click, so buttons must be added from left to right.
        table->Buttons.push_back(button);
    }
    // Drop positions come after the cells and buttons, so that falling pieces are drawn over them.
    for (int c = 0; c < 7; ++c) {
        SceneObject* top = CreateUIObject("TopPosCellList" + std::to_string(c), board);
        // Drop makes the piece a child of this object and starts it here. To row 0 it then falls
        // 525 + 350 = 875 units.
        table->TopPosCellList.push_back(Place(top, ColumnX(c), kTopY, kPieceSize, kPieceSize));
    }
    // Width, position and angle are placeholders that ShowWinLine replaces for each win; the
    // height of 30 stays, and a radius of 15 makes the ends round. The 0.9 alpha counts too: the
    // table reads it at start as the opacity to fade up to.
    Image* line = Decor(CreateImage("WinLine", board, Sprite{SpriteShape::RoundedRect}, palette::accent.WithAlpha(0.9f),
                                    0, 0, 100, 30));
    line->cornerRadius = 15;
    line->gameObject()->SetActive(false);
    table->winLine = line;
    auto* keys = board->AddComponent<KeyboardGrid>();
    keys->buttons = table->Buttons;
    keys->digitsPick = true;

    // Red is the human's piece and blue the computer's, as ButtonCallBack and AiTurn drop them;
    // the legend has to use the same pairs of colour and mark.
    table->redPiece = PieceTemplate("redPiece", kRed, kRedRim, kPlayerMark);
    table->bluePiece = PieceTemplate("bluePiece", kBlue, kBlueRim, kAiMark);
}

// Explains which piece is whose. It draws its icons with CreatePiece, so a change to the look of a
// piece or its mark shows here as well.
void BuildLegend(SceneObject* canvas) {
    SceneObject* legend = CreateUIObject("Legend", canvas);
    Place(legend, 0, -560, 800, 110);
    const auto entry = [legend](const std::string& name, const std::string& label, Color face, Color groove,
                                SpriteShape mark, float x) {
        SceneObject* item = CreateUIObject(name, legend);
        Place(item, x, 0, 320, 110);
        SceneObject* icon = CreatePiece(item, "Icon", face, groove, mark);
        // Places the piece again, since CreatePiece centred it. At 0.75 it is 82.5 wide and ends
        // at -38.75, just clear of the label that begins at -30.
        Place(icon, -80, 0, kPieceSize, kPieceSize)->localScale = {0.75f, 0.75f, 1};
        Text* text = CreateText("Text", item, label, 50, palette::lightText, 70, 0, 200, 100, true);
        text->alignment = TextAnchor::MiddleLeft;
    };
    entry("LegendYou", "You", kRed, kRedRim, kPlayerMark, -180);
    entry("LegendAi", "AI", kBlue, kBlueRim, kAiMark, 180);
}

Button* CreateColourButton(SceneObject* parent, int index, Color color, float x, float y) {
    SceneObject* object = CreateUIObject("colorBtns" + std::to_string(index), parent);
    Place(object, x, y, 150, 150);
    // The drawer takes the colour it offers from this image, so the swatch must carry the exact
    // board colour; the outline and shine are separate children for that reason.
    Image* swatch = AddImage(object, Sprite{SpriteShape::Circle}, color);
    Decor(CreateImage("Outline", object, Sprite{SpriteShape::Ring, 6}, palette::darkText.WithAlpha(0.12f), 0, 0,
                      150, 150));
    Decor(CreateImage("Shine", object, Sprite{SpriteShape::Circle}, Color(1, 1, 1, 0.3f), -34, 34, 30, 30));
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = swatch;
    return button;
}

// Builds the sheet of board colours and the screen-wide button behind it that closes it. That
// button comes first, so the sheet lies over it and presses on the sheet do not count as outside.
// Returns the holder for the layout.
RectTransform* BuildColourDrawer(SceneObject* canvas, ColorPickerDrawer* drawer, Button* open) {
    SceneObject* outside = CreateUIObject("btnCloseColorDrawerL", canvas);
    Fill(outside);
    AddImage(outside, Sprite{}, Color(0, 0, 0, 0.2f));
    auto* closeL = outside->AddComponent<Button>();
    outside->AddComponent<Closable>();  // shown only while the drawer is open

    SceneObject* holder = CreateUIObject("colorDrawerHolder", canvas);
    RectTransform* rt = Rect(holder);
    rt->SetAnchor({0.5f, 0});
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {1040, 480};
    // Closed position: with anchor and pivot on the bottom edge, a sheet 480 high moved down by
    // 500 is out of view with 20 to spare.
    rt->anchoredPosition = {0, -500};
    SceneObject* card = CreatePanel("DrawerCard", holder, Color(1, 1, 1, 1), 0, 0, 1040, 480, 56)->gameObject()->Parent();
    Fill(card);
    Text* title = CreateText("txtBoardColour", card, "Board colour", 58, palette::darkText, -150, 175, 640, 100, true);
    title->alignment = TextAnchor::MiddleLeft;
    Button* close = CreateIconButton("btnCloseColorDrawer", card, SpriteShape::Cross, palette::danger, 420, 175, 120);

    for (size_t i = 0; i < kBoardColours.size(); ++i) {
        const int column = static_cast<int>(i % 4), line = static_cast<int>(i / 4);
        const float x = (static_cast<float>(column) - 1.5f) * 230;
        const float y = line == 0 ? 35.0f : -135.0f;
        drawer->colorBtns.push_back(
            CreateColourButton(card, static_cast<int>(i), Color::FromHex(kBoardColours[i]), x, y));
    }
    drawer->SetControls(open, close, closeL, rt);
    return rt;
}

// Builds the level chooser, hidden at first. The three level buttons are only handed to the menus
// here, while the close button is wired on the spot because it does no more than click and hide
// the panel.
void BuildDifficultyPanel(SceneObject* canvas, FourInARowUI* menus) {
    SceneObject* panel = CreateUIObject("panelDifficulty", canvas);
    Fill(panel);
    AddImage(panel, Sprite{}, Color::FromHex(0x1B1F3B, 0.8f));
    SceneObject* card = CreatePanel("Card", panel, palette::panel, 0, 0, 820, 900)->gameObject()->Parent();
    CreateText("txtChooseLevel", card, "Choose level", 72, palette::darkText, 0, 320, 600, 110, true);
    CreateText("txtLevelHint", card, "How far ahead the computer looks", 40, Color::FromHex(0x5A6088), 0, 235, 760, 60);
    menus->btnEasy = CreateButton("btnEasy", card, "Easy", palette::success, 0, 90, 560, 150, 62);
    menus->btnMedium = CreateButton("btnMedium", card, "Medium", palette::secondary, 0, -90, 560, 150, 62);
    menus->btnHard = CreateButton("btnHard", card, "Hard", palette::primary, 0, -270, 560, 150, 62);
    Button* close = CreateIconButton("btnCloseDifficulty", card, SpriteShape::Cross, palette::danger, 350, 390, 120);
    close->gameObject()->AddComponent<Closable>();
    close->onClick.AddListener(panel, [panel] {
        PlayClickSound(panel->GetEngine());
        panel->SetActive(false);
    });
    panel->SetActive(false);
    menus->panelDifficulty = panel;
}

// Builds the start menu. Unlike the level chooser it is left active, so the scene opens on it, and
// its full-screen backdrop covers the board.
void BuildMenuPanel(SceneObject* canvas, FourInARowUI* menus) {
    SceneObject* panel = CreateUIObject("panelMenu", canvas);
    Fill(panel);
    AddImage(panel, Sprite{}, Color::FromHex(0x1B1F3B, 0.86f));
    SceneObject* card = CreatePanel("Card", panel, palette::panel, 0, -20, 860, 1060)->gameObject()->Parent();
    Decor(CreateImage("Icon", card, Sprite{SpriteShape::IconFourInARow}, Color(1, 1, 1, 1), 0, 270, 320, 320));
    CreateText("txtMenuTitle", card, "Four in a Row", 88, palette::darkText, 0, 40, 800, 120, true);
    CreateText("txtMenuSubtitle", card, "Line up four before the AI does", 44, Color::FromHex(0x5A6088), 0,
               -70, 800, 70);
    menus->btnPlay = CreateButton("btnPlay", card, "Play", palette::primary, 0, -300, 560, 170, 72);
    menus->panelMenu = panel;
}

}  // namespace

void BuildFourInARowScene(Engine& engine) {
    engine.CreateObject("StatisticsTally")->AddComponent<FourInARowTally>();
    engine.CreateObject("GameManager")->AddComponent<GameManager>();
    SceneObject* soundObject = engine.CreateObject("SoundManager");
    soundObject->AddComponent<AudioSource>();
    auto* sounds = soundObject->AddComponent<SoundManager>();
    sounds->dropPiece = engine.resources.Load<AudioClip>("piece-drop");
    sounds->gameOver = engine.resources.Load<AudioClip>("game-over");

    auto* menus = engine.CreateObject("FourInARowUI")->AddComponent<FourInARowUI>();
    auto* table = engine.CreateObject("FourInARow")->AddComponent<FourInARow>();
    auto* drawer = engine.CreateObject("ColorPickerDrawer")->AddComponent<ColorPickerDrawer>();

    SceneObject* canvas = CreateCanvas(engine, "Canvas")->gameObject();

    // The table services register at creation; the host joins the canvas below, above the board
    // and the drawer, since the game-over panel is made under it.
    SceneObject* host = CreateUIObject(engine, "UiManager");
    auto* ui = host->AddComponent<FIAR::UiManager>();
    // The function itself is stored, not its result, so no game-over sheet is built along with the
    // scene.
    ui->panelGameOverButtons = CreateGameOverSheet;

    BuildStatusCard(canvas, ui);
    BuildBoard(canvas, table);
    BuildLegend(canvas);

    // The footer keeps to the window's bottom edge, like the top bar to its top.
    Button* open = CreateButton("btnOpenColorDrawer", canvas, "Board Colour", palette::secondary, -250, 0, 470,
                                150, 52);
    Button* level = CreateButton("btnDifficulty", canvas, "Level: Hard", palette::accent, 250, 0, 470, 150, 52,
                                 palette::darkText);
    // Re-anchors both buttons to the bottom centre. Their x of -250 and 250 is kept, which leaves
    // 30 between two buttons 470 wide, while y now counts up from the edge.
    for (Button* footer : {open, level}) {
        RectTransform* rt = Rect(footer->gameObject());
        rt->SetAnchor({0.5f, 0});
        rt->anchoredPosition.y = kFooterY;
    }
    if (SceneObject* caption = level->gameObject()->FindChild("Text"))
        level->gameObject()->AddComponent<FIAR::DifficultyLabel>()->label = caption->GetComponent<Text>();

    RectTransform* drawerHolder = BuildColourDrawer(canvas, drawer, open);

    // Joining at this point fixes the drawing order: over the board and drawer, under the level
    // chooser, menu and top bar built next. Fill then stretches the host over the canvas, whatever
    // placement it had before.
    host->SetParent(canvas, false);
    Fill(host);

    BuildDifficultyPanel(canvas, menus);
    SceneObject* difficulty = menus->panelDifficulty.Get();
    // Added here because the button belongs to the footer and the panel did not exist when the
    // footer was built.
    level->onClick.AddListener(difficulty, [difficulty] {
        PlayClickSound(difficulty->GetEngine());
        difficulty->SetActive(true);
    });
    BuildMenuPanel(canvas, menus);

    // The top bar stays above the menu's backdrop: back to this game's menu, home to the app's.
    TopBarOptions bar;
    bar.title = "Four in a Row";
    bar.back = TopBarButton{"btnBackToMain", SpriteShape::Arrow, 90};
    TopBar built = BuildTopBar(engine, canvas, bar);
    menus->btnBackToMain = built.back;
    // The game-over sheet carries its own home button; one is enough on the screen.
    auto* hide = built.bar->AddComponent<HideWhile>();
    hide->target = built.home->gameObject();
    // Asked again through the instance instead of holding a pointer, since the sheet comes and
    // goes while the scene lives.
    hide->condition = [&engine] { return GameOverButtons::Instance.Get(engine) != nullptr; };
    // Confetti last, over everything else on the canvas.
    ScreenParticles* confetti = CreateConfetti(canvas, 0, 600);
    // The flourish was made with the status card, long before the confetti, so the two are joined
    // here.
    if (Text* winner = ui->txtWinner.Get()) winner->GetComponent<ResultFlourish>()->confetti = confetti;
    FirstMoveGuide* guide = CreateFirstMoveGuide(canvas, "FourInARow", GuideGesture::Tap, "Tap a column to drop your piece");
    // Column 3 is the middle one, at x = 0. The index relies on BuildBoard having added its
    // buttons.
    guide->over = Rect(table->Buttons[3]->gameObject());
    // Holds the hint back until a game has started, so it does not point at the board from behind
    // the menu.
    guide->ready = [&engine] { return GameManager::Instance.Get(engine) && GameManager::Instance.Get(engine)->isGameStart; };

    // Comes last because it needs nearly everything built above. It receives the board's extents
    // relative to the board's centre: 1040 wide, from -450 up to 580.
    auto* layout = canvas->AddComponent<FIAR::TableLayout>();
    layout->boardWidth = 7 * kPitch + 2 * kRim;
    layout->boardBottom = kColumnBottom;
    // The top edge of a waiting piece, 525 + 55, which is lower than the 595 where the press area
    // ends.
    layout->boardTop = kTopY + kPieceSize / 2;
    layout->board = Rect(canvas->FindChild("Board"));
    layout->topBar = Rect(built.bar);
    layout->statusCard = Rect(canvas->FindChild("StatusCard"));
    SceneObject* legend = canvas->FindChild("Legend");
    layout->legend = Rect(legend);
    // Looked up by name, so these strings must match the ones BuildLegend uses; the same goes for
    // the Board, StatusCard and Card lookups.
    layout->legendYou = Rect(legend->FindChild("LegendYou"));
    layout->legendAi = Rect(legend->FindChild("LegendAi"));
    layout->btnOpenColorDrawer = Rect(open->gameObject());
    layout->btnDifficulty = Rect(level->gameObject());
    layout->colorDrawerHolder = drawerHolder;
    layout->difficultyCard = Rect(difficulty->FindChild("Card"));
    layout->menuCard = Rect(menus->panelMenu->FindChild("Card"));
    layout->confetti = Rect(confetti->gameObject());
    // The guide may have no panel; the layout's guide card is then left unset.
    if (SceneObject* panel = guide->panel.Get())
        if (SceneObject* card = panel->FindChild("GuideCard")) layout->guideCard = Rect(card);
}

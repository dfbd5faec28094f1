#include "code_breaking/code_breaking_scene.h"

#include <memory>
#include <string>

#include "code_breaking/drum_digits.h"
#include "code_breaking/drum_drag.h"
#include "code_breaking/failed_panel.h"
#include "code_breaking/hint_mark.h"
#include "code_breaking/last_guess.h"
#include "code_breaking/padlock.h"
#include "code_breaking/hint_paint.h"
#include "code_breaking/horizontal_card.h"
#include "code_breaking/input_handler.h"
#include "code_breaking/keyboard_wheels.h"
#include "code_breaking/main_game_contoller.h"
#include "code_breaking/master_manager.h"
#include "code_breaking/panel_completed.h"
#include "code_breaking/puzzle_layout.h"
#include "code_breaking/row_layout.h"
#include "code_breaking/scroll_to_newest.h"
#include "code_breaking/so_prefabs.h"
#include "code_breaking/code_tally.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_tweens.h"
#include "shell/first_move_guide.h"
#include "shell/hide_while.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;

namespace {

// The history card's phone size; its place and the padlock's are the layout's (PuzzleLayout).
constexpr float kHistoryWidth = 1000;
constexpr float kHistoryHeight = 520;
constexpr float kLockWidth = 920;
constexpr float kLockHeight = 520;
constexpr float kLegendBelow = 50;  // the legend's line below the card

const Color kSteel = Color::FromHex(0xB8C0E0);
const Color kLockBody = Color::FromHex(0x434B86);
const Color kDrum = Color::FromHex(0x0E1230);
const Color kArrow = palette::secondary;
const Color kHistoryCard = Color::FromHex(0x0E1230, 0.55f);
const Color kDim = Color::FromHex(0x0B0D1F, 0.72f);

constexpr float kWheelWidth = 190;

Text* Label(const std::string& name, SceneObject* parent, const std::string& text, float size, Color color, float x,
            float y, float width, float height, bool bold = false) {
    return CreateText(name, parent, text, size, color, x, y, width, height, bold);
}

// A wide rounded arrow key; the drawn arrow points up unless turned. PuzzleLayout sizes and places it.
Button* ArrowKey(const std::string& name, SceneObject* parent, float turn) {
    Button* key = CreateButton(name, parent, "", kArrow, 0, 0, kWheelWidth - 20, 120);
    Image* glyph =
        CreateImage("Icon", key->gameObject(), Sprite{SpriteShape::Arrow}, LabelColorOn(kArrow), 0, 0, 76, 76);
    glyph->rotation = turn;
    glyph->raycastTarget = false;
    return key;
}

// One digit wheel: an arrow key above and below a dark drum with the digit in large type, at the
// phone's size (PuzzleLayout::PlaceWheel places its parts).
SceneObject* BuildWheel(SceneObject* parent, int index) {
    const std::string n = std::to_string(index);
    SceneObject* root = CreateUIObject("inputHandlderList" + n, parent);
    auto* wheel = root->AddComponent<InputHandler>();
    wheel->index = index;

    wheel->btnUpper = ArrowKey("btnUpper" + n, root, 0);

    SceneObject* drum = CreatePanel("Drum" + n, root, kDrum, 0, 0, kWheelWidth, 220, 30)->gameObject()->Parent();
    // Faint seams between the neighbour digits and the shown one make the drum read as a roller.
    for (int seams = 0; seams < 2; ++seams) {
        Image* seam = CreateImage("Seam", drum, Sprite{}, palette::lightText.WithAlpha(0.10f), 0, 0, kWheelWidth - 36, 3);
        seam->raycastTarget = false;
    }
    // The neighbour digits are faded, but no further than still reads on the drum.
    const Color neighbour = ReadableOn(palette::lightText.WithAlpha(0.28f), kDrum);
    Text* above = Label("txtAbove" + n, drum, "", 40, neighbour, 0, 0, kWheelWidth, 56, true);
    Text* below = Label("txtBelow" + n, drum, "", 40, neighbour, 0, 0, kWheelWidth, 56, true);
    wheel->txtNum = Label("txtNum" + n, drum, "?", 112, palette::lightText, 0, 0, kWheelWidth, 110, true);
    auto* digits = drum->AddComponent<code_breaking::DrumDigits>();
    digits->wheel = wheel;
    drum->AddComponent<code_breaking::DrumDrag>()->wheel = wheel;
    digits->txtAbove = above;
    digits->txtBelow = below;

    wheel->btnLower = ArrowKey("btnLower" + n, root, 180);
    code_breaking::PuzzleLayout::PlaceWheel(*root, 1);
    return root;
}

// One history row: four cells, each coloured by its hint, with the guessed digit on it.
// The mark in a hint cell's top-right corner, for players who cannot tell the colours apart.
void AddHintMark(Image* cell, float size) {
    Image* mark = CreateImage("imgMark", cell->gameObject(), Sprite{SpriteShape::Check}, palette::darkText.WithAlpha(0.75f), 0,
                              0, size, size);
    RectTransform* rt = mark->rectTransform();
    rt->SetAnchor({1, 1});
    rt->anchoredPosition = {-size * 0.5f - 6, -size * 0.5f - 6};
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
    auto* follow = cell->gameObject()->AddComponent<code_breaking::HintMark>();
    follow->cell = cell;
    follow->mark = mark;
}

SceneObject* BuildCard(SceneObject* parent, int index) {
    constexpr float cellWidth = 150, cellHeight = 92, gap = 26;
    SceneObject* root = CreateUIObject("HorizontalCard" + std::to_string(index), parent);
    Place(root, 0, 0, kHistoryWidth - 48, 110);
    Image* strip = AddImage(root, Sprite{SpriteShape::RoundedRect}, palette::lightText.WithAlpha(0.06f));
    strip->cornerRadius = 28;
    auto* card = root->AddComponent<HorizontalCard>();
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        const float x = (static_cast<float>(i) - 1.5f) * (cellWidth + gap);
        Image* shade = CreateImage("Shadow" + n, root, Sprite{SpriteShape::Shadow}, palette::shadow, x, -6, cellWidth,
                                   cellHeight);
        shade->cornerRadius = 22;
        shade->raycastTarget = false;
        Image* cell = CreateImage("imgCell" + n, root, Sprite{SpriteShape::RoundedRect}, palette::lightText, x, 0,
                                  cellWidth, cellHeight);
        cell->cornerRadius = 22;
        Text* digit = Label("txtCellValue" + n, cell->gameObject(), "", 64, palette::darkText, 0, 0, cellWidth,
                            cellHeight, true);
        card->imgCell.emplace_back(cell);
        card->txtCellValue.emplace_back(digit);
        AddHintMark(cell, 30);
    }
    return root;
}

// A dimmed full-screen cover with a white card in the middle; returns the card.
SceneObject* Overlay(SceneObject* cover, float cardHeight) {
    Fill(cover);
    AddImage(cover, Sprite{}, kDim);
    return CreatePanel("Card", cover, palette::panel, 0, 0, 860, cardHeight, 48)->gameObject()->Parent();
}

// A coloured badge with an icon at the top of a result card.
void Badge(SceneObject* card, float y, Color color, SpriteShape icon) {
    Image* disc = CreateImage("Badge", card, Sprite{SpriteShape::Circle}, color, 0, y, 200, 200);
    disc->raycastTarget = false;
    Image* glyph = CreateImage("BadgeIcon", disc->gameObject(), Sprite{icon}, LabelColorOn(color), 0, 0, 110, 110);
    glyph->raycastTarget = false;
}

// Pops the card in from a little smaller.
void PopIn(SceneObject* card, float delay = 0) {
    card->transform()->localScale = delay > 0 ? Vec3{0.01f, 0.01f, 1} : Vec3{0.7f, 0.7f, 1};
    ScaleTo(card->transform(), Vec3{1, 1, 1}, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
}

SceneObject* BuildCompletedPanel(SceneObject* parent) {
    SceneObject* cover = CreateUIObject("panelComplete", parent);
    SceneObject* card = Overlay(cover, 820);
    Badge(card, 250, palette::success, SpriteShape::Check);
    Label("txtCompleteTitle", card, "Unlocked!", 92, palette::darkText, 0, 70, 760, 120, true);
    Label("txtCompleteBody", card, "You cracked the code.", 46, palette::darkText.WithAlpha(0.75f), 0, -50, 740, 80);
    auto* panel = cover->AddComponent<PanelCompleted>();
    panel->btnNext = CreateButton("btnNext", card, "Next Code", palette::primary, 0, -250, 560, 140);
    // The padlock opens first; the panel comes in once the shackle has lifted.
    float wait = 0;
    if (auto* padlock = parent->GetEngine().FindObjectOfType<code_breaking::Padlock>()) {
        padlock->Open(cover);
        wait = code_breaking::Padlock::liftSeconds + 0.1f;
    }
    if (Image* dim = cover->GetComponent<Image>()) {
        dim->SetOpacity(0);
        FadeTo(dim, kDim.a, 0.25f).SetDelay(wait);
    }
    PopIn(card, wait);
    return cover;
}

// The last guess on the out-of-attempts card, in the history's colours and marks.
void BuildLastGuess(SceneObject* card, float y, RectTransform* history) {
    constexpr float cellWidth = 130, cellHeight = 84, gap = 22;
    SceneObject* row = CreateUIObject("lastGuess", card);
    Place(row, 0, y, 4 * cellWidth + 3 * gap, cellHeight);
    auto* copy = row->AddComponent<code_breaking::LastGuess>();
    copy->history = history;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        const float x = (static_cast<float>(i) - 1.5f) * (cellWidth + gap);
        Image* cell = CreateImage("imgLastCell" + n, row, Sprite{SpriteShape::RoundedRect}, Color::FromHex(0xE4E6F2), x, 0,
                                  cellWidth, cellHeight);
        cell->cornerRadius = 20;
        cell->raycastTarget = false;
        Text* digit = Label("txtLastCell" + n, cell->gameObject(), "", 56, palette::darkText, 0, 0, cellWidth, cellHeight, true);
        AddHintMark(cell, 26);
        copy->imgCell.emplace_back(cell);
        copy->txtCellValue.emplace_back(digit);
    }
}

SceneObject* BuildFailedPanel(SceneObject* parent, RectTransform* history) {
    SceneObject* cover = CreateUIObject("faildpanel", parent);
    SceneObject* card = Overlay(cover, 1130);
    Badge(card, 420, palette::danger, SpriteShape::Cross);
    Label("txtFailedTitle", card, "Out of Attempts!", 80, palette::darkText, 0, 250, 780, 110, true);
    Label("txtFailedBody", card, "Watch a video for one more try\nor start over with a new code.", 42,
          palette::darkText.WithAlpha(0.75f), 0, 120, 760, 130);
    Label("txtLastGuess", card, "Your last guess", 38, palette::darkText.WithAlpha(0.75f), 0, 10, 760, 60, true);
    BuildLastGuess(card, -70, history);
    auto* panel = cover->AddComponent<FailedPanel>();
    Button* addPlay = CreateButton("addPlay", card, "+1 Attempt", palette::success, 0, -240, 600, 140);
    Image* play = CreateImage("Icon", addPlay->gameObject(), Sprite{SpriteShape::Play}, LabelColorOn(palette::success),
                              -220, 0, 60, 60);
    play->raycastTarget = false;
    panel->addPlay = addPlay;
    panel->tryAgain = CreateButton("tryAgain", card, "Try Again", palette::primary, 0, -410, 600, 140);
    return cover;
}

// A small tab on the card's top edge, shown while earlier rows are scrolled out of sight.
SceneObject* BuildMoreAboveCue(SceneObject* frame) {
    Image* tab = CreateImage("imgMoreAbove", frame, Sprite{SpriteShape::RoundedRect}, palette::secondary, 0,
                             kHistoryHeight / 2, 110, 50);
    tab->cornerRadius = 25;
    tab->raycastTarget = false;
    Image* arrow = CreateImage("Icon", tab->gameObject(), Sprite{SpriteShape::Arrow}, LabelColorOn(palette::secondary),
                               0, 0, 36, 36);
    arrow->raycastTarget = false;
    tab->gameObject()->SetActive(false);
    return tab->gameObject();
}

// The hint colours explained along a line, named from the prefix.
void BuildLegend(SceneObject* parent, float y, const std::string& prefix = "legend") {
    struct Entry {
        const char* name;
        const char* text;
        code_breaking::HintColor color;
    };
    const Entry entries[] = {{"Exact", "Right spot", code_breaking::kExactColor},
                             {"Misplaced", "Wrong spot", code_breaking::kMisplacedColor},
                             {"Absent", "Not in code", code_breaking::kAbsentColor}};
    float x = -330;
    for (const Entry& entry : entries) {
        const std::string name = prefix + entry.name;
        Image* chip = CreateImage(name, parent, Sprite{SpriteShape::RoundedRect}, code_breaking::ToColor(entry.color),
                                  x - 110, y, 40, 40);
        chip->cornerRadius = 10;
        chip->raycastTarget = false;
        Image* mark = CreateImage("Mark", chip->gameObject(), Sprite{code_breaking::MarkOf(*code_breaking::KindOf(entry.color))},
                                  palette::darkText.WithAlpha(0.8f), 0, 0, 28, 28);
        mark->raycastTarget = false;
        Text* text = Label(name + "Text", parent, entry.text, 40, palette::lightText.WithAlpha(0.85f),
                           x + 45, y, 250, 60);
        text->alignment = TextAnchor::MiddleLeft;
        x += 330;
    }
}

}  // namespace

void BuildCodeBreakingScene(Engine& engine) {
    engine.CreateObject("StatisticsTally")->AddComponent<CodeTally>();
    auto prefabs = std::make_shared<SO_Prefabs>();
    prefabs->panelComplete = BuildCompletedPanel;
    SceneObject* master = engine.CreateObject("MasterManager");
    master->AddComponent<MasterManager>()->soPrefabs = prefabs;

    Canvas* canvas = CreateCanvas(engine, "Canvas");
    SceneObject* root = CreateUIObject("MainGameContoller", canvas->gameObject());
    Fill(root);
    auto* controller = root->AddComponent<MainGameContoller>();
    root->AddComponent<KeyboardWheels>();

    // Sizes and places are set by PuzzleLayout at the end, for the window's shape.
    auto* layout = root->AddComponent<code_breaking::PuzzleLayout>();
    layout->subtitle = Label("txtSubtitle", root, "Find the code of four different digits", 40,
                             palette::lightText.WithAlpha(0.7f), 0, 0, 900, 56)->gameObject();

    // The padlock: a shackle half hidden behind the body that holds the wheels.
    auto* padlock = root->AddComponent<code_breaking::Padlock>();
    layout->padlock = padlock;
    for (float diameter : {372.0f, 316.0f}) {
        Image* shackle = CreateImage("Shackle", root, Sprite{SpriteShape::Ring}, kSteel, 0, 0, diameter, diameter);
        shackle->raycastTarget = false;
        padlock->shackles.emplace_back(shackle->rectTransform());
        layout->shackles.emplace_back(shackle->rectTransform());
    }
    SceneObject* lock = CreatePanel("LockBody", root, kLockBody, 0, 0, kLockWidth, kLockHeight, 56)->gameObject()->Parent();
    layout->lock = lock;
    Image* rim = CreateImage("LockRim", lock, Sprite{SpriteShape::RoundedRect}, palette::lightText.WithAlpha(0.08f), 0,
                             kLockHeight / 2 - 14, kLockWidth - 60, 8);
    rim->raycastTarget = false;
    SceneObject* cells = CreateUIObject("cellContainer", lock);
    Place(cells, 0, 0, kLockWidth - 40, kLockHeight - 20);
    cells->AddComponent<code_breaking::RowLayout>()->spacing = 30;
    controller->cellContainer = Rect(cells);
    auto wheelCount = std::make_shared<int>(0);
    controller->cellPrefabs = [wheelCount](SceneObject* parent) { return BuildWheel(parent, (*wheelCount)++); };

    controller->txtHint = Label("txtHint", root, "Attempts Remaining: 5", 58, palette::accent, 0, 0, 900, 80, true);
    controller->btnSubmit = CreateButton("btnSubmit", root, "Submit", palette::primary, 0, 0, 520, 130, 60);
    layout->hint = controller->txtHint->gameObject();
    layout->submit = controller->btnSubmit->gameObject();

    // The history: a card with the rows, its heading above and the hint legend below.
    SceneObject* history = CreateUIObject("History", root);
    Place(history, 0, 0, kHistoryWidth, kHistoryHeight);
    layout->history = history;
    SceneObject* legendAndCard = CreateUIObject("panelValidInvalid", history);
    Fill(legendAndCard);
    Image* cardFace = AddImage(legendAndCard, Sprite{SpriteShape::RoundedRect}, kHistoryCard);
    cardFace->cornerRadius = 40;
    cardFace->raycastTarget = false;
    BuildLegend(legendAndCard, -kHistoryHeight / 2 - kLegendBelow);
    controller->panelValidInvalid = legendAndCard;

    // Until the first guess the history's place tells a new player what to do and what the colours
    // will mean; it goes for good once the history starts.
    SceneObject* howTo = CreateUIObject("HowToPlay", history);
    Fill(howTo);
    Image* howToFace = AddImage(howTo, Sprite{SpriteShape::RoundedRect}, kHistoryCard);
    howToFace->cornerRadius = 40;
    howToFace->raycastTarget = false;
    Label("txtHowToTitle", howTo, "How to play", 52, palette::lightText, 0, 170, 900, 70, true);
    Label("txtHowTo", howTo, "Turn the wheels to four different digits\nand press Submit. Each digit comes back as:", 40,
          palette::lightText.WithAlpha(0.85f), 0, 55, 920, 130);
    BuildLegend(howTo, -90, "howTo");
    Label("txtHowToAttempts", howTo, "Crack it within your attempts!", 40, palette::accent, 0, -190, 900, 60, true);

    // The scroll view is a frame holding the clipped viewport, so that what is placed in the frame
    // itself (the heading, from the third row on) is not clipped away.
    SceneObject* frame = CreateUIObject("scrollView", history);
    Fill(frame);
    controller->scrollView = Rect(frame);
    ScrollRect* scroll = CreateScrollView("Viewport", frame, 0, 0, kHistoryWidth, kHistoryHeight);
    Fill(scroll->gameObject(), 4);
    RectTransform* content = scroll->content.Get();
    content->gameObject()->name = "scrollViewContent";
    auto* rows = content->gameObject()->GetComponent<VerticalLayoutGroup>();
    rows->spacing = 14;
    rows->paddingTop = rows->paddingBottom = 14;
    rows->paddingLeft = rows->paddingRight = 20;
    auto* follow = scroll->gameObject()->AddComponent<code_breaking::ScrollToNewest>();
    follow->scrollRect = scroll;
    follow->moreAbove = BuildMoreAboveCue(frame);
    controller->scrollViewContent = content;
    auto rowCount = std::make_shared<int>(0);
    controller->horizontalCardPrefab = [rowCount](SceneObject* parent) { return BuildCard(parent, (*rowCount)++); };

    // The heading sits above the card's top left, where the scroll view frame puts it later too.
    // A tall box with the words at its foot keeps them close to the card.
    Text* heading = Label("txtPreviousAttempt", history, "Previous Attempts", 48, palette::lightText, 0, 0, 560, 204, true);
    heading->alignment = TextAnchor::LowerLeft;
    RectTransform* headingRect = heading->rectTransform();
    headingRect->SetAnchor({0, 1});
    headingRect->anchoredPosition = {320, 115};
    controller->txtPreviousAttempt = heading;
    auto* hideHowTo = root->AddComponent<HideWhile>();
    hideHowTo->target = howTo;
    Handle<Text> headingShown(heading);
    hideHowTo->condition = [headingShown] {
        const Text* shown = headingShown.Get();
        return shown && shown->gameObject()->activeSelf();
    };

    controller->faildpanel = BuildFailedPanel(root, content);
    layout->failedPanel = controller->faildpanel;

    TopBarOptions bar;
    bar.title = "Unlock Puzzle";
    layout->topBar = BuildTopBar(engine, canvas->gameObject(), bar).bar;
    FirstMoveGuide* guide =
        CreateFirstMoveGuide(canvas->gameObject(), "UnlockPuzzle", GuideGesture::Tap, "Tap an arrow to turn a wheel");
    guide->overName = "btnUpper0";
    if (SceneObject* words = guide->panel ? guide->panel->FindChild("GuideCard") : nullptr) layout->guideCard = words;
}

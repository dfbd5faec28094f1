/*
 * Builds the whole paint maze scene in code: camera, light and level templates first, then the
 * game manager, then the canvas with its panels, bar and effects. The helpers create one part each
 * and mostly return what must be wired to others, while BuildPaintMazeScene fixes the order and
 * joins the parts. That order matters, since buttons bind to components made earlier and
 * LayOutForShape finds finished pieces by name. What is set up here acts later, through click
 * listeners, animator triggers and callbacks, which often reach their targets through handles that
 * may have gone empty by then.
 */
#include "paint_maze/paint_maze_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "paint_maze/banner_plate.h"
#include "paint_maze/camera_controller.h"
#include "paint_maze/canvas_manager.h"
#include "paint_maze/clear_time_label.h"
#include "paint_maze/confetti_fx.h"
#include "paint_maze/fill_on_level_clear.h"
#include "paint_maze/game_manager.h"
#include "paint_maze/level_clock_bar.h"
#include "paint_maze/level_complete_time.h"
#include "paint_maze/level_manager.h"
#include "paint_maze/level_no.h"
#include "paint_maze/load_manager.h"
#include "paint_maze/maze_builder.h"
#include "paint_maze/maze_framing.h"
#include "paint_maze/maze_layout.h"
#include "paint_maze/play_pause.h"
#include "paint_maze/pop_in.h"
#include "paint_maze/stars.h"
#include "paint_maze/start_menu.h"
#include "paint_maze/stored_level.h"
#include "paint_maze/tap_to_play.h"
#include "paint_maze/text_random_color.h"
#include "paint_maze/wall_random_color.h"
#include "paint_maze/hint.h"
#include "paint_maze/hint_screen.h"
#include "paint_maze/level_map.h"
#include "paint_maze/level_map_screen.h"
#include "paint_maze/level_prefabs.h"
#include "paint_maze/level_replay.h"
#include "paint_maze/maze_tally.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/screen_particles.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/core/animator.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_tweens.h"
#include "shell/whole_screen_keys.h"
#include "shell/top_bar.h"
#include "shell/audio_manager.h"
#include "shell/backdrop.h"
#include "shell/first_move_guide.h"

using namespace platform;
using namespace platform::ui;

namespace {

const Color kDim = Color::FromHex(0x0B0D1F, 0.55f);
const Color kTrack = Color::FromHex(0x0E1230, 0.6f);
const Color kGold = Color::FromHex(0xFFC83D);
const Color kStarSlot = Color::FromHex(0xD9DCE8);

// Walls that sit well with pale tiles and with any bright paint.
const std::vector<Color>& WallPalette() {
    // Made on the first call and kept, so the returned reference stays valid. MakeLook also takes
    // the first entry as the walls' colour until one is drawn for a level.
    static const std::vector<Color> colors = {
        Color::FromHex(0x6C5CE7), Color::FromHex(0x0984E3), Color::FromHex(0x00A884), Color::FromHex(0xE17055),
        Color::FromHex(0xD63384), Color::FromHex(0x00A8B5), Color::FromHex(0x8E7CC3), Color::FromHex(0x3D5A80),
    };
    return colors;
}

// The button calls the component's method, which owns the listener; every such click plays the click first.
template <typename T>
void OnClick(Button* button, T* component, void (T::*method)()) {
    // T is deduced from both the component and the method, so the method must be declared in the
    // component's own class: one inherited from a base would give two different types and not
    // compile. The component must not be null, as the click reads its engine.
    button->onClick.AddListener(component, [component, method] {
        PlayClickSound(component->GetEngine());
        (component->*method)();
    });
}

// An object stretched over the top edge of its parent, `height` tall.
SceneObject* TopStrip(const std::string& name, SceneObject* parent, float height) {
    SceneObject* strip = CreateUIObject(name, parent);
    RectTransform* rect = Rect(strip);
    // Both anchors lie on the parent's top edge, one at each corner, so the strip follows the
    // parent's width and the 0 in sizeDelta adds nothing to it. With the pivot on the top edge
    // too, the height grows downwards.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, height};
    rect->anchoredPosition = {0, 0};
    return strip;
}

SceneObject* Dimmed(const std::string& name, SceneObject* parent) {
    SceneObject* cover = CreateUIObject(name, parent);
    Fill(cover);
    AddImage(cover, Sprite{}, kDim);
    return cover;
}

// CreatePanel hands back an inner part, and the object that stands for the whole panel is its
// parent, which is what callers fill and animate. LayOutForShape finds it again by the name
// "Card", so a new name here must be changed there as well.
SceneObject* Card(SceneObject* parent, float y, float width, float height) {
    return CreatePanel("Card", parent, palette::panel, 0, y, width, height, 48)->gameObject()->Parent();
}

// --- the 3D world ---

PM::MazeLook MakeLook(Engine& engine) {
    PM::MazeLook look;
    look.wallMaterial = std::make_shared<Material>();
    // Each wall shares this one material, so a later change of its colour repaints the whole maze
    // at once.
    look.wallMaterial->color = WallPalette().front();
    look.wallMaterial->smooth = false;
    look.wallPalette = WallPalette();
    look.ballMaterial = std::make_shared<Material>();
    look.groutMaterial = std::make_shared<Material>();
    look.groutMaterial->color = Color::FromHex(0x3A4070);
    look.groutMaterial->smooth = false;
    // A tile 0.92 wide in a cell of 1 leaves a gap of 0.08 to its neighbour, where the grout
    // shows. The height of 0.3 must match kTileHeight in the maze builder, or the tops would not
    // lie at y = 0.
    look.tileMesh = Mesh::RoundedBox({0.92f, 0.3f, 0.92f}, 0.06f, 2);
    // A little sparkle over a tile, gone after a second.
    look.flourish = [&engine](SceneObject* parent) {
        SceneObject* sparkle = engine.CreateObject("Sparkle", parent);
        auto* effect = sparkle->AddComponent<ParticleSystem>();
        ParticleSettings& s = *effect;
        s.looping = false;
        s.duration = 0.2f;
        s.burstCount = 6;
        s.rateOverTime = 0;
        s.startLifetime = {0.5f, 0.8f};
        s.startSpeed = {1.2f, 2.4f};
        s.startSize = {0.12f, 0.2f};
        s.palette = {Color(1, 1, 1, 1), kGold, Color::FromHex(0xFFF3C4)};
        s.gravity = Vec3{0, -3, 0};
        s.shrinkOverLifetime = true;
        s.spreadAngle = 40;
        s.maxParticles = 8;
        // The latest a particle can end is 0.2 s of emission plus 0.8 s of life, 1.0 s in all, so
        // the object goes only after its last particle has.
        engine.Destroy(sparkle, 1.2f);
        return sparkle;
    };
    return look;
}

// The camera's controller is made before the level manager because a maze frames itself while it
// is built: MazeView looks for a CameraController then, and gives up without placing the camera if
// there is none.
void CreateCameraLightAndLevels(Engine& engine, const PM::MazeLook& look, const std::vector<PM::Level>& levels) {
    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // FrameMaze works out the camera's distance from the field of view in FramingLook, and
    // FramingFor leaves that field at its default. Taking the same default here keeps the two in
    // step; a different angle would cut the maze off or show it too small.
    camera->fieldOfView = PM::FramingLook{}.fieldOfView;
    cameraObject->AddComponent<CameraController>();

    SceneObject* lightObject = engine.CreateObject("Directional Light");
    lightObject->transform()->SetRotation(Quat::Euler(58, -28, 0));
    auto* light = lightObject->AddComponent<Light>();
    light->intensity = 0.95f;
    light->ambient = Color(0.5f, 0.52f, 0.62f, 1);


    auto* levelManager = engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
    // An empty list means the level files; a list with levels in it replaces them altogether.
    levelManager->levelPrefabs = levels.empty() ? PM::MakeLevelPrefabs(engine, look) : PM::MakeLevelPrefabs(engine, look, levels);
    // The day's maze is wrapped as a list of one and its only template taken. The template holds
    // its level through a shared pointer, so it stays usable after the temporary LevelPrefabs is
    // gone.
    if (const PM::LevelReplay& replay = PM::LevelReplay::Of(engine); replay.Daily())
        levelManager->daily = PM::MakeLevelPrefabs(engine, look, {PM::DailyMaze(replay.DailyDay())})->levelPrefabs[0];
}

// --- the interface ---

struct Hud {
    SceneObject* level = nullptr;
    Slider* slider = nullptr;
};

Hud BuildHud(SceneObject* root) {
    Hud hud;
    hud.level = CreateUIObject("LevelHud", root);
    Fill(hud.level);
    SceneObject* strip = TopStrip("LevelStrip", hud.level, 330);
    hud.slider = CreateSlider("Slider", strip, -50, -95, 660, 34, kTrack, palette::success);
    // The slider serves as a display only: it cannot be dragged, and its back image lets touches
    // through, so a swipe that begins on the bar is not caught by that image.
    hud.slider->interactable = false;
    if (Image* back = hud.slider->gameObject()->GetComponent<Image>()) back->raycastTarget = false;
    hud.slider->SetValue(1);
    auto* bar = hud.slider->gameObject()->AddComponent<LevelClockBar>();
    bar->bar = hud.slider;
    bar->fill = hud.slider->fillRect->gameObject()->GetComponent<Image>();
    // The seconds left, beside the bar and hidden with it at game over.
    Text* seconds = CreateText("txtClockSeconds", hud.slider->gameObject(), "90", 54, palette::lightText, 400, 0, 120, 80, true);
    // The text box is 120 wide around x = 400, so left-aligned digits begin at 340, just past the
    // bar's end at 330, and stay there when two digits become one.
    seconds->alignment = TextAnchor::MiddleLeft;
    bar->secondsLeft = seconds;
    return hud;
}

SceneObject* BuildTapToPlay(SceneObject* root) {
    SceneObject* overlay = CreateUIObject("TapToPlay", root);
    Fill(overlay);
    // Fully transparent, but as large as the screen, so a tap anywhere reaches the button and not
    // only one on the pill.
    AddImage(overlay, Sprite{}, Color(0, 0, 0, 0));
    auto* tap = overlay->AddComponent<TapToPlay>();
    overlay->AddComponent<StartMenu>();
    auto* button = overlay->AddComponent<Button>();
    // Bound directly and not through OnClick, so this listener asks for no click sound of its own.
    button->onClick.AddListener(tap, [tap] { tap->Play(); });

    SceneObject* pill = CreatePanel("TapPill", overlay, kTrack, 0, -700, 760, 190, 95)->gameObject()->Parent();
    CreateText("txtTapToPlay", pill, "Tap to play", 70, palette::lightText, 0, 26, 700, 90, true);
    CreateText("txtTapHint", pill, "Swipe to roll and paint every tile", 38, palette::lightText.WithAlpha(0.75f), 0,
               -46, 700, 56);
    // A gentle breathing pulse invites the tap.
    ScaleTo(pill->transform(), Vec3{1.05f, 1.05f, 1}, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetIdleRest();
    return overlay;
}

// The parts that BuildPaintMazeScene still needs once the panel is built: the title and the ribbon
// are wired to the colouring components, and the panel carries those components and is handed to
// the hint.
struct CompletePanel {
    SceneObject* panel = nullptr;
    Text* title = nullptr;
    Image* ribbon = nullptr;
};

CompletePanel BuildLevelComplete(SceneObject* root, Engine& engine, PM::GameManager* manager) {
    CompletePanel result;
    SceneObject* cover = Dimmed("LevelComplete", root);
    result.panel = cover;
    // The banner, in a bright colour of its own each level, on a ribbon that is dark under the light
    // hues and white under the deep ones, so every colour it can take reads at 3:1 at least.
    Image* ribbon = CreateImage("imgCompleteRibbon", cover, Sprite{SpriteShape::RoundedRect}, palette::backgroundTop, 0,
                                560, 1000, 170);
    // Half the height of 170, which makes the ribbon's ends full half circles.
    ribbon->cornerRadius = 85;
    ribbon->raycastTarget = false;
    result.title = CreateText("txtComplete", cover, "LEVEL COMPLETE", 96, palette::accent, 0, 560, 960, 130, true);
    // The title must stay on one line inside its 960 units, 20 short of the ribbon at either side,
    // so a text too wide for that is made smaller and never wrapped.
    result.title->shrinkToFit = true;
    result.title->wrap = false;
    result.ribbon = ribbon;
    SceneObject* card = Card(cover, 40, 860, 720);
    card->AddComponent<PopIn>()->fromScale = 0.6f;
    CreateText("txtCompleteLevel", card, PM::LevelReplay::ShownName(engine) + " painted!", 60, palette::darkText, 0,
               265, 780, 90, true);

    SceneObject* starRow = CreateUIObject("starBg", card);
    Place(starRow, 0, 60, 760, 240);
    auto* stars = card->AddComponent<Stars>();
    stars->starBg = starRow;
    // The middle star is larger and set higher. The side stars reach in to 230 - 95 = 135 and the
    // middle one out to 115, which leaves 20 between them; the outer edges at 325 stay inside the
    // row's half-width of 380.
    const float xs[3] = {-230, 0, 230};
    const float ys[3] = {-10, 20, -10};
    const float sizes[3] = {190, 230, 190};
    // Each star is made after its slot, at the same place and size, so it covers the slot, and the
    // grey slot is what remains to be seen while the star is hidden. The list runs from left to
    // right, and only the stars go into it, not the slots.
    for (int i = 0; i < 3; ++i) {
        Image* slot = CreateImage("StarSlot" + std::to_string(i), starRow, Sprite{SpriteShape::Star}, kStarSlot, xs[i],
                                  ys[i], sizes[i], sizes[i]);
        slot->raycastTarget = false;
        Image* star = CreateImage("stars" + std::to_string(i), starRow, Sprite{SpriteShape::Star}, kGold, xs[i], ys[i],
                                  sizes[i], sizes[i]);
        star->raycastTarget = false;
        star->gameObject()->AddComponent<PopIn>()->fromScale = 0.2f;
        stars->stars.emplace_back(star->gameObject());
    }
    // The row starts hidden. The Stars component that holds it sits on the card, outside the
    // hidden branch.
    starRow->SetActive(false);

    Text* time = CreateText("txtClearTime", card, "", 46, palette::darkText.WithAlpha(0.7f), 0, -130, 700, 70);
    time->gameObject()->AddComponent<ClearTimeLabel>();
    Button* next = CreateButton("btnNext", card, "Next Level", palette::primary, 0, -260, 560, 140);
    // The skip button in the top bar calls the same method, so a change to it affects both ways of
    // going on.
    OnClick(next, manager, &PM::GameManager::NextLevelTemp);
    return result;
}

SceneObject* BuildLevelNotComplete(SceneObject* root, PM::GameManager* manager) {
    SceneObject* cover = Dimmed("LevelNotComplete", root);
    SceneObject* card = Card(cover, 0, 860, 760);
    card->AddComponent<PopIn>()->fromScale = 0.6f;
    Image* badge = CreateImage("Badge", card, Sprite{SpriteShape::Circle}, palette::danger, 0, 250, 190, 190);
    badge->raycastTarget = false;
    Image* glyph = CreateImage("BadgeIcon", badge->gameObject(), Sprite{SpriteShape::Refresh},
                               LabelColorOn(palette::danger), 0, 0, 100, 100);
    glyph->raycastTarget = false;
    CreateText("txtTimeUp", card, "Time's Up!", 88, palette::darkText, 0, 70, 780, 120, true);
    // As wide as the card allows: at a landscape window's scale the line is a little wider and kept whole.
    CreateText("txtTimeUpBody", card, "Paint every tile within 90 seconds.", 44, palette::darkText.WithAlpha(0.72f), 0,
               -45, 784, 70);
    Button* again = CreateButton("btnPlayAgain", card, "Try Again", palette::primary, 0, -225, 560, 140);
    OnClick(again, manager, &PM::GameManager::PlayAganin);
    return cover;
}

// A panel that slides up from below the screen on "In" and back down on "Out", holding play meanwhile.
// It waits a fifth of the screen's height below the screen, whatever the screen's shape: a tall window
// shows more canvas below the reference, which a fixed distance would leave the panel's edge in.
Animator* SlidingPanel(SceneObject* panel, PlayPause* pause) {
    // The place below the screen is worked out again at every "Out" and not stored, so a window
    // resized while the panel is open still sends it far enough. For a visible height of 1920 it
    // is y = -2304: the panel's top edge, 960 above its middle, then lies at -1344, under the
    // screen's lower edge at -960.
    RectTransform* rect = Rect(panel);
    auto parked = [](Engine& engine) { return Vec2{0, -CanvasArea::Of(engine).visible.height * 1.2f}; };
    rect->anchoredPosition = parked(panel->GetEngine());
    auto* animator = panel->AddComponent<Animator>();
    Handle<RectTransform> handle(rect);
    Handle<PlayPause> hold(pause);
    // The triggers hold handles, not plain pointers, and check them each time, since they can fire
    // long after this function has returned. Play is paused before the panel starts to move.
    animator->AddTrigger("In", [handle, hold](Animator&) {
        if (PlayPause* p = hold.Get()) p->Pause();
        if (RectTransform* r = handle.Get()) AnchorPosTo(r, {0, 0}, 0.4f).SetEase(Ease::OutBack);
    });
    animator->AddTrigger("Out", [handle, hold, parked](Animator& self) {
        // Play resumes as soon as the panel starts to leave, not when it has arrived below.
        if (PlayPause* p = hold.Get()) p->Resume();
        if (RectTransform* r = handle.Get()) AnchorPosTo(r, parked(self.GetEngine()), 0.35f).SetEase(Ease::InQuad);
    });
    return animator;
}

void BuildHelpAndInfo(SceneObject* root, CanvasManager* canvasManager) {
    // One PlayPause serves both sliding panels, so whichever trigger fired last decides whether
    // play is held.
    auto* pause = root->AddComponent<PlayPause>();

    SceneObject* help = Dimmed("helpPanel", root);
    SceneObject* helpCard = Card(help, 0, 900, 1060);
    CreateText("txtHelpTitle", helpCard, "How to Play", 80, palette::darkText, 0, 420, 800, 110, true);
    Text* body = CreateText("txtHelpBody", helpCard,
                            "Swipe, or press an arrow key, to roll the ball. It rolls until it meets a wall and "
                            "paints every tile it crosses.\n\nPaint all the tiles before the bar runs out.",
                            44, palette::darkText.WithAlpha(0.8f), 0, 150, 800, 380);
    body->alignment = TextAnchor::UpperCenter;
    // These times are plain text and are not read from the stars rule, so a change of the limits
    // has to be made here by hand, as in the "90 seconds" of the time-up card and the count of
    // mazes in the information panel.
    Text* stars = CreateText("txtHelpStars", helpCard, "3 stars: 20 s or less\n2 stars: 60 s or less\n1 star: 90 s", 44,
                             palette::darkText, 0, -150, 800, 200, true);
    stars->alignment = TextAnchor::MiddleCenter;
    Button* gotIt = CreateButton("btnHelpBack", helpCard, "Got it", palette::primary, -170, -425, 380, 130);
    Button* about = CreateButton("btnInfo", helpCard, "About", palette::secondary, 230, -425, 300, 130);
    Button* showMe = CreateButton("btnShowGuide", helpCard, "Show me", palette::success, 0, -300, 280, 80, 40);
    // The guide is looked up at the click because it is created only after this panel. The help
    // panel closes first, so the guide is not shown behind it; without a guide the button merely
    // closes the help.
    showMe->onClick.AddListener(canvasManager, [canvasManager] {
        canvasManager->HelpBackButton();
        if (auto* guide = FirstMoveGuide::Instance.Get(canvasManager->GetEngine())) guide->ShowAgain();
    });
    canvasManager->helpPanelAnim = SlidingPanel(help, pause);

    SceneObject* info = Dimmed("infoPanel", root);
    SceneObject* infoCard = Card(info, 0, 900, 820);
    CreateText("txtInfoTitle", infoCard, "Paint Maze", 80, palette::darkText, 0, 300, 800, 110, true);
    CreateText("txtInfoBody", infoCard,
               "100 mazes, each one proved paintable. They grow longer and twistier as you go, and the game "
               "remembers how far you got.",
               44, palette::darkText.WithAlpha(0.8f), 0, 40, 780, 300);
    Button* back = CreateButton("btnInfoBack", infoCard, "Back", palette::primary, 0, -290, 420, 130);
    canvasManager->infoPanelAnim = SlidingPanel(info, pause);

    OnClick(gotIt, canvasManager, &CanvasManager::HelpBackButton);
    // One panel at a time: About swaps the help panel for the information panel, and Back swaps them
    // again.
    about->onClick.AddListener(canvasManager, [canvasManager] {
        PlayClickSound(canvasManager->GetEngine());
        // Closing comes before opening: a panel's "Out" resumes play and its "In" pauses it, so in
        // this order play is still held once the panels have been swapped. The Back button below
        // keeps the same order.
        canvasManager->HelpBackButton();
        canvasManager->InfoButton();
    });
    back->onClick.AddListener(canvasManager, [canvasManager] {
        PlayClickSound(canvasManager->GetEngine());
        canvasManager->InfoBackButton();
        canvasManager->HelpButton();
    });
}

LoadManager* BuildLoadScreen(SceneObject* canvasRoot, SceneObject* mainMenu) {
    SceneObject* screen = CreateBackdrop(canvasRoot, "loadScreen", true);
    Image* icon = CreateImage("imgLoadIcon", screen, Sprite{SpriteShape::IconPaintMaze}, Color(1, 1, 1, 1), 0, 260,
                              300, 300);
    icon->raycastTarget = false;
    CreateText("txtLoading", screen, "Loading...", 72, palette::lightText, 0, 10, 800, 110, true);
    Slider* bar = CreateSlider("loadSlider", screen, 0, -120, 720, 40, kTrack, palette::secondary);
    bar->interactable = false;
    Text* percent = CreateText("txtProgress", screen, "0%", 54, palette::lightText.WithAlpha(0.85f), 0, -210, 400, 80);
    // Hidden until LoadAsynchronously shows it, on the first pass of its loop.
    screen->SetActive(false);

    // The loader sits on the canvas root, and the screen is a child of that root as well, beside
    // the menu. The routine switches the menu off while it runs, so neither may be placed under
    // the menu.
    auto* loader = canvasRoot->AddComponent<LoadManager>();
    loader->loadScreen = screen;
    loader->slider = bar;
    loader->mainMenu = mainMenu;
    loader->progressText = percent;
    return loader;
}

void BuildConfetti(SceneObject* canvasRoot) {
    struct Cannon {
        const char* name;
        float x;
        float turn;
    };
    // The cannons stand at the lower left and right and lean inwards: a turn of -28 degrees makes
    // the left one's direction about (0.47, 0.88), and the right one mirrors it.
    const Cannon cannons[2] = {{"Confetti_FX", -480, -28}, {"Confetti_FX1", 480, 28}};
    for (int i = 0; i < 2; ++i) {
        SceneObject* object = CreateUIObject(cannons[i].name, canvasRoot);
        Place(object, cannons[i].x, -900, 10, 10);
        auto* effect = object->AddComponent<ScreenParticles>();
        effect->raycastTarget = false;
        ParticleSettings& s = *effect;
        s.playOnAwake = false;
        s.looping = false;
        s.duration = 0.6f;
        s.burstCount = 70;
        s.rateOverTime = 60;
        s.startLifetime = {2.2f, 3.2f};
        // Speeds, sizes and gravity are in canvas units here, not in the world units of the
        // sparkle and the dust, which is why the numbers are so much larger.
        s.startSpeed = {1500, 2300};
        s.startSize = {18, 32};
        s.palette = {palette::primary, palette::secondary, palette::accent, palette::success, Color::FromHex(0xB388FF),
                     Color(1, 1, 1, 1)};
        s.rotationSpeed = {-360, 360};
        s.gravity = Vec3{0, -1400, 0};
        s.drag = 1.2f;
        s.fadeOverLifetime = true;
        s.direction = Quat::Euler(0, 0, cannons[i].turn).Rotate({0, 1, 0});
        s.spreadAngle = 22;
        // The burst of 70 and 60 a second for 0.6 s, 36 more, make about 106 particles, well under
        // this cap.
        s.maxParticles = 200;
        if (i == 0) object->AddComponent<Confetti_FX>();
        else object->AddComponent<Confetti_FX1>();
    }
}

// A null parent gives null, so lookups can be chained without a check at each step.
// MazeLayout::Add skips a null object, which means that a name matching nothing causes no error:
// the piece simply stays where it was built in a wide window.
SceneObject* ChildOf(SceneObject* parent, const char* name) { return parent ? parent->FindChild(name) : nullptr; }

// On a wide window the bar, the clock, the prompts and every card move into the column beside the
// maze (PM::MazeLayout); the prompts and the hint take places of their own there.
void LayOutForShape(SceneObject* mainMenu, SceneObject* canvasRoot, SceneObject* bar, LevelMap* levelMap, MazeHint* hint,
                    FirstMoveGuide* guide) {
    auto* layout = mainMenu->AddComponent<PM::MazeLayout>();
    layout->Add(bar);
    layout->Add(ChildOf(ChildOf(mainMenu, "LevelHud"), "LevelStrip"));
    SceneObject* tap = ChildOf(mainMenu, "TapToPlay");
    // These places count from the column's middle and apply to a wide window only. The pill, built
    // at y = -700 for a phone, goes to 120 there, with the two buttons side by side 210 below it.
    // On a narrow window each returns to the place it was built at.
    layout->Add(ChildOf(tap, "TapPill"), {0, 120});
    layout->Add(ChildOf(tap, "btnLevels"), {-190, -90});
    layout->Add(ChildOf(tap, "btnDailyMaze"), {190, -90});
    // The hint button takes the pill's place in the column, and either the hint or its button may
    // be absent.
    if (Button* button = hint ? hint->btnHint.Get() : nullptr) layout->Add(button->gameObject(), {0, 120});
    SceneObject* complete = ChildOf(mainMenu, "LevelComplete");
    // Given without a place of their own, these keep their built offsets and are only moved
    // sideways by the column's middle, so the ribbon, the title and the card stay lined up with
    // each other.
    for (const char* part : {"imgCompleteRibbon", "txtComplete", "Card"}) layout->Add(ChildOf(complete, part));
    for (const char* panel : {"LevelNotComplete", "helpPanel", "infoPanel"}) layout->Add(ChildOf(ChildOf(mainMenu, panel), "Card"));
    if (levelMap) layout->Add(ChildOf(levelMap->panel.Get(), "LevelMapCard"));
    for (const char* cannon : {"Confetti_FX", "Confetti_FX1"}) layout->Add(ChildOf(canvasRoot, cannon));
    // The guide's words, under the hint button: the column is empty there once play has started.
    if (guide) layout->Add(ChildOf(guide->panel.Get(), "GuideCard"), {0, -150});
    // The swipe is shown over the maze, wherever the maze stands.
    layout->onMazeMoved = [guide = Handle<FirstMoveGuide>(guide)](Vec2 middle) {
        if (FirstMoveGuide* shown = guide.Get()) {
            // A swipe 440 long around the maze's middle. On a narrow window the middle is 0, which
            // gives the same -220 to 220 that the guide is first set up with.
            shown->from = {middle.x - 220, -150};
            shown->to = {middle.x + 220, -150};
        }
    };
}

}  // namespace

// The empty list selects the level files.
void BuildPaintMazeScene(Engine& engine) { BuildPaintMazeScene(engine, {}); }

void BuildPaintMazeScene(Engine& engine, const std::vector<PM::Level>& levels) {
    engine.CreateObject("StatisticsTally")->AddComponent<MazeTally>();
    const PM::MazeLook look = MakeLook(engine);
    CreateCameraLightAndLevels(engine, look, levels);

    // Made after the level manager, so that the level stands when the manager gathers its tiles.
    SceneObject* managerObject = engine.CreateObject("GameManager");
    // The manager has to exist before the panels are built, since their buttons bind to it.
    auto* manager = managerObject->AddComponent<PM::GameManager>();
    auto* clock = managerObject->AddComponent<LevelCompleteTime>();
    manager->levelCompleteTime = clock;
    managerObject->AddComponent<FillOnLevelClear>();

    Canvas* canvas = CreateCanvas(engine, "Canvas");
    SceneObject* canvasRoot = canvas->gameObject();
    SceneObject* mainMenu = CreateUIObject("MainMenu", canvasRoot);
    Fill(mainMenu);

    Hud hud = BuildHud(mainMenu);
    manager->level = hud.level;
    SceneObject* tapToPlay = BuildTapToPlay(mainMenu);
    CompletePanel complete = BuildLevelComplete(mainMenu, engine, manager);
    BuildLevelNotComplete(mainMenu, manager);
    auto* colours = complete.panel->AddComponent<TextRandomColor>();
    colours->text.emplace_back(complete.title);
    // After the colour is drawn (components start in the order they were added).
    auto* plate = complete.panel->AddComponent<BannerPlate>();
    plate->text = complete.title;
    plate->plate = complete.ribbon;

    // The top bar stays above the panels, so home, restart, skip and help always answer; its title is
    // the level.
    TopBarOptions options;
    options.title = "Level 1";
    options.titleName = "txtLevelNo";
    options.back = TopBarButton{"btnRestart", SpriteShape::Refresh};
    // The order counts: the buttons are read back by index below, help as 0 and skip as 1.
    options.extras.push_back({"btnHelp", SpriteShape::Square});
    options.extras.push_back({"btnSkip", SpriteShape::Play});
    // Home leaves like every other game, through the scene loader's transition.
    TopBar top = BuildTopBar(engine, mainMenu, options);
    // The arrows roll the ball while the maze shows; on its screens and panels the keyboard's focus takes them.
    top.bar->AddComponent<WholeScreenKeys>();
    top.title->gameObject()->AddComponent<LevelNo>();
    Button* restart = top.back;
    Button* helpButton = top.extras[0];
    Button* skip = top.extras[1];
    // The bar's buttons share one fill, so their icons share one colour.
    const Color glyphColour = LabelColorOn(palette::secondary);
    // Two arrowheads: skip ahead rather than play.
    if (SceneObject* glyph = skip->gameObject()->FindChild("Icon")) {
        // The first arrowhead moves 14 to the left and the second is set 16 to the right, so the
        // pair, 30 apart, sits about the button's middle.
        Place(glyph, -14, 0, 56, 56);
        Image* second = CreateImage("Icon2", skip->gameObject(), Sprite{SpriteShape::Play}, glyphColour, 16, 0, 56, 56);
        second->raycastTarget = false;
    }
    // The square asked for in the options is hidden, and a question mark drawn as text takes its
    // place.
    if (SceneObject* glyph = helpButton->gameObject()->FindChild("Icon")) glyph->SetActive(false);
    CreateText("txtHelpMark", helpButton->gameObject(), "?", 80, glyphColour, 0, 2, 120, 120, true);

    auto* canvasManager = canvasRoot->AddComponent<CanvasManager>();
    BuildHelpAndInfo(mainMenu, canvasManager);
    LevelMap* levelMap = BuildLevelMap(mainMenu, tapToPlay);
    MazeHint* hint = BuildMazeHint(engine, mainMenu, complete.panel);
    BuildLoadScreen(canvasRoot, mainMenu);
    BuildConfetti(canvasRoot);

    OnClick(restart, manager, &PM::GameManager::RestartLevel);
    OnClick(skip, manager, &PM::GameManager::NextLevelTemp);
    OnClick(helpButton, canvasManager, &CanvasManager::HelpButton);
    FirstMoveGuide* guide = CreateFirstMoveGuide(canvasRoot, "PaintMaze", GuideGesture::Swipe, "Swipe to roll the ball");
    guide->from = {-220, -150};
    guide->to = {220, -150};
    // Comes after all the panels, the level map, the hint, the confetti and the guide, because it
    // collects them by name or pointer just once; a piece made later would not move with the
    // window's shape.
    LayOutForShape(mainMenu, canvasRoot, top.bar, levelMap, hint, guide);
    // The guide may show only while the tap overlay still exists but is no longer active, that is,
    // once play has started. If the overlay has been destroyed, the handle is empty and the answer
    // is no.
    guide->ready = [tapToPlay = Handle<SceneObject>(tapToPlay)] { return tapToPlay && !tapToPlay->activeInHierarchy(); };
}

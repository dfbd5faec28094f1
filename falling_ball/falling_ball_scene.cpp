#include "falling_ball/falling_ball_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "falling_ball/audio_manager.h"
#include "falling_ball/button_manager.h"
#include "falling_ball/ceiling_hazard.h"
#include "falling_ball/camera_controller.h"
#include "falling_ball/ball_markers.h"
#include "falling_ball/decor_scroller.h"
#include "falling_ball/game_manager.h"
#include "falling_ball/lives_hearts.h"
#include "falling_ball/new_best.h"
#include "falling_ball/player_spawn.h"
#include "falling_ball/score_manager.h"
#include "falling_ball/shaft_framing.h"
#include "falling_ball/sound_manager.h"
#include "falling_ball/spawner.h"
#include "falling_ball/tile_destroyer.h"
#include "falling_ball/ui_manager.h"
#include "falling_ball/world_templates.h"
#include "falling_ball/falling_ball_tally.h"
#include "falling_ball/pause_control.h"
#include "falling_ball/pause_overlay.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_builder.h"
#include "shell/whole_screen_keys.h"
#include "shell/confetti.h"
#include "shell/first_move_guide.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;
using namespace Plummet;

namespace {

// The view: a perspective camera straight down the shaft's axis, framed for the window's shape
// (ShaftFraming). Everything that plays rides on the rail below it, placed from the rail's height; at
// 9:16 the view is about 2 x 7.1 units high there.
constexpr float kFieldOfView = 40;
constexpr float kCameraDistance = 19.5f;
constexpr float kHalfHeight = 7.1f;
// The top hazard hangs from just under the top bar; the ball dies on the spikes' tips, in view.
constexpr float kHazardTop = 5.5f;
constexpr float kHazardDepth = 0.6f;
// The rail starts where the starting bars (from -4 up, 1.5 apart, the highest well below the spikes)
// fill the view and half a view below it. So many keep new bars coming in well below the view's
// edge, where a ball plunging through a run of gaps still finds one.
constexpr float kCameraStartY = 11.0f;
constexpr float kHighestStartingBar = 3.0f;  // above the rail
constexpr float kSpawnHeight = kHazardTop - kHazardDepth - 2.0f;

const Color kWallColor = Color::FromHex(0x323872);
const Color kWallColorAlt = Color::FromHex(0x2D3367);
const Color kBackColor = Color::FromHex(0x232850);
const Color kBackColorAlt = Color::FromHex(0x262C58);
const Color kWallLedge = Color::FromHex(0x40488C);
const Color kBackLedge = Color::FromHex(0x2E3568);
const Color kBarColors[] = {Color::FromHex(0x4FC3F7), Color::FromHex(0x43D17A), Color::FromHex(0x9D8CFF)};

SceneObject* WorldObject(Engine& engine, const std::string& name, SceneObject* parent, Vec3 position) {
    SceneObject* object = engine.CreateObject(name, parent);
    object->transform()->localPosition = position;
    return object;
}

void AddBox(SceneObject* object, Vec3 size, Color color) {
    object->transform()->localScale = size;
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Box();
    renderer->material().color = color;
    renderer->material().smooth = false;
}

// A volume that moves with the camera.
BoxCollider* Volume(SceneObject* object, Vec3 size, bool trigger) {
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// The walls and the back of the shaft, world-fixed and recycled a row at a time as the camera passes.
// The walls are laid in bricks, every other row offset by half a brick, so a wide window sees masonry
// out to its edges (past 21:9) rather than long planks. Pieces touch: a joint shows as a change of
// shade and a lighter ledge along each row's top, never as a gap onto the background.
void BuildShaftDecor(Engine& engine, DecorScroller* scroller) {
    constexpr float blockHeight = 1.5f;
    constexpr int rows = 18;  // 27 units: the tallest view and a margin either side
    constexpr float wallWidth = 14;
    constexpr float brick = 2.8f;
    constexpr float ledge = 0.07f;
    const Color shades[3] = {kWallColor, kWallColorAlt, kWallColor.Lerp(kWallColorAlt, 0.5f)};
    const float top = kCameraStartY + kHalfHeight + 2;
    SceneObject* decor = engine.CreateObject("ShaftDecor");
    for (int i = 0; i < rows; ++i) {
        SceneObject* row = WorldObject(engine, "WallRow", decor, {0, top - blockHeight * (static_cast<float>(i) + 0.5f), 0});
        for (int side : {-1, 1}) {
            // From the shaft outwards; odd rows start with half a brick.
            float from = 0;
            int k = 0;
            while (from < wallWidth) {
                const float length = std::min(from == 0 && i % 2 ? brick / 2 : brick, wallWidth - from);
                const float centre = world::wallInner + from + length / 2;
                // The brick at the shaft is the wall's full depth, the inner face the ball runs along;
                // those beyond are facings, thin, so their sides never show between them.
                const float depth = k == 0 ? 2.4f : 0.3f;
                SceneObject* block = WorldObject(engine, side < 0 ? "WallBlockLeft" : "WallBlockRight", row,
                                                 {side * centre, 0, depth / 2 - 1.2f});
                AddBox(block, {length, blockHeight, depth}, shades[(i + 2 * k + (side > 0)) % 3]);
                from += length;
                ++k;
            }
            SceneObject* lip = WorldObject(engine, "WallLedge", row,
                                           {side * (world::wallInner + wallWidth / 2), blockHeight / 2 - ledge / 2, -1.2f});
            AddBox(lip, {wallWidth, ledge, 0.12f}, kWallLedge);
        }
        SceneObject* tile = WorldObject(engine, "BackTile", row, {0, 0, 1.3f});
        AddBox(tile, {2 * world::wallInner, blockHeight, 0.3f}, i % 2 ? kBackColor : kBackColorAlt);
        SceneObject* tileLip = WorldObject(engine, "BackLedge", row, {0, blockHeight / 2 - ledge / 2, 1.12f});
        AddBox(tileLip, {2 * world::wallInner, ledge, 0.06f}, kBackLedge);
        scroller->pieces.emplace_back(row->transform());
    }
    scroller->span = blockHeight * rows;
    scroller->recycleAbove = kHalfHeight + 2;
}

void BuildCamera(Engine& engine) {
    SceneObject* cameraObject = WorldObject(engine, "Main Camera", nullptr, {0, kCameraStartY, -kCameraDistance});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->projection = Camera::Projection::Perspective;
    camera->fieldOfView = kFieldOfView;
    camera->farClipPlane = 60;
    cameraObject->AddComponent<CameraController>();
    auto* decor = cameraObject->AddComponent<DecorScroller>();
    BuildShaftDecor(engine, decor);

    // What rides with the camera sits on the rail, at the bars' depth, whatever the framing.
    SceneObject* rig = WorldObject(engine, "ShaftRig", cameraObject, {0, 0, kCameraDistance});
    auto* framing = cameraObject->AddComponent<ShaftFraming>();
    framing->fieldOfView = kFieldOfView;
    framing->coveredTop = top_bar::height;
    framing->needs.top = kHazardTop;
    framing->needs.bottom = -kHalfHeight;
    framing->rig = rig->transform();
    framing->decor = decor;

    SceneObject* ceiling = WorldObject(engine, "Ceiling", rig, {0, kHazardTop - kHazardDepth / 2, 0});
    ceiling->tag = "Dead";
    Volume(ceiling, {2 * world::wallInner, kHazardDepth, 2}, true);
    DrawCeilingSpikes(engine, ceiling, 2 * world::wallInner, kHazardDepth);
    // A ball that slips past the lowest bar would fall for ever: a deep hazard below the bars takes it.
    SceneObject* floor = WorldObject(engine, "Floor", rig, {0, -(kHalfHeight + 12), 0});
    floor->tag = "Dead";
    Volume(floor, {2 * world::wallInner + 2, 6, 3}, true);
    // Above the view at every shape, so bars leave unseen.
    SceneObject* destroyer = WorldObject(engine, "TileDestroyer", rig, {0, kHalfHeight + 1.5f, 0});
    // Inside the walls and clear of the ceiling: it takes whatever it touches.
    Volume(destroyer, {2 * world::wallInner - 0.1f, 1.5f, 4}, true);
    destroyer->AddComponent<TileDestroyer>();
    for (int side : {-1, 1}) {
        SceneObject* wall = WorldObject(engine, side < 0 ? "WallLeft" : "WallRight", rig,
                                        {side * (world::wallInner + 0.5f), 0, 0});
        Volume(wall, {1, 2 * kHalfHeight + 32, 3}, false);  // down past the floor
    }
    SceneObject* spawnPoint = WorldObject(engine, "PlayerSpawn", rig, {0, kSpawnHeight, 0});
    spawnPoint->AddComponent<PlayerSpawn>()->playerPrefabs = world::BallTemplate(engine);

    SceneObject* light = engine.CreateObject("Directional Light");
    light->transform()->localRotation = Quat::Euler(48, -28, 0);
    light->AddComponent<Light>();
}

// The bars the scene starts with: plain ones in a loose zigzag, so the first drops are easy to read,
// each at a place drawn from the seeded random source, so rounds do not all begin alike. The first
// ball waits over the fourth from the top; returns where.
Vec3 BuildStartingBars(Engine& engine) {
    const int count = static_cast<int>((kCameraStartY + kHighestStartingBar + 4) / 1.5f) + 1;
    float side = engine.random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    Vec3 ballAt{};
    for (int k = 0; k < count; ++k) {
        const float y = -4 + 1.5f * static_cast<float>(k);
        const float x = side * engine.random.Range(0.4f, 1.8f);
        side = -side;
        engine.Instantiate(world::BarTemplate(engine, world::BarKind::Plain, kBarColors[k % 3]), Vec3{x, y, 0}, Quat{});
        if (k == count - 4) ballAt = {x, y + 0.6f, 0};
    }
    return ballAt;
}

Text* Label(const std::string& name, SceneObject* parent, const std::string& text, float size, Color color, float x,
            float y, float width, float height, bool bold = false) {
    return CreateText(name, parent, text, size, color, x, y, width, height, bold);
}

// The app's top bar: the running score as its title, the lives at the left, the mute switch beside
// home. The back key keeps this game's own rule (it quits), so it does not go home here.
TopBar BuildGameTopBar(Engine& engine, SceneObject* canvas, UIManager* ui) {
    TopBarOptions options;
    options.title = std::string(1, '0');  // not = "0": GCC 12 takes that assignment here for an overlapping copy
    options.titleName = "scoreText";
    options.backKeyGoesHome = false;
    options.extras.push_back({"mute", SpriteShape::Speaker});
    options.extras.push_back({"btnPause", SpriteShape::Pause});
    TopBar built = BuildTopBar(engine, canvas, options);
    SceneObject* bar = built.bar;
    // The arrows steer while a round shows; on the cards the keyboard's focus takes them.
    bar->AddComponent<WholeScreenKeys>();
    // Only bars scroll on up under the bar (the ball dies on the spikes below it): a near-opaque band
    // keeps the score, its caption and the lives readable over the brightest of the world.
    Image* band = AddImage(bar, Sprite{}, palette::backgroundTop.WithAlpha(0.88f));
    band->raycastTarget = false;
    ui->scoreText = built.title;
    Rect(built.title->gameObject())->anchoredPosition.y -= 24;
    // Over the number wherever the bar centres it.
    Label("txtScoreCaption", built.title->gameObject(), "SCORE", 40, palette::lightText.WithAlpha(0.6f), 0, 82, 300, 50,
          true);

    SceneObject* lives = CreateUIObject("Lives", bar);
    Rect(lives)->SetAnchor({0, 0.5f});
    Rect(lives)->SetSize(260, 150);
    Rect(lives)->anchoredPosition = {150, 0};
    Image* heart = CreateImage("imgHeart", lives, Sprite{SpriteShape::Heart}, palette::primary, -60, 12, 96, 96);
    heart->raycastTarget = false;
    ui->healthText = Label("healthText", lives, "3", 76, palette::lightText, 50, 12, 110, 100, true);
    auto* hearts = lives->AddComponent<LivesHearts>();
    for (int i = 0; i < 5; ++i) {
        Image* pip = CreateImage("LifePip" + std::to_string(i), lives, Sprite{SpriteShape::Heart}, palette::primary,
                                 -96 + 40 * static_cast<float>(i), -58, 32, 32);
        pip->raycastTarget = false;
        hearts->pips.emplace_back(pip);
    }

    // Unmute takes mute's place; the sound manager shows one of the two.
    auto* sound = bar->AddComponent<SoundManager>();
    Button* mute = built.extras[0];
    Button* unmute = CreateIconButton("Unmute", bar, SpriteShape::SpeakerMuted, palette::secondary.WithAlpha(0.7f), 0, 0,
                                      top_bar::buttonSize);
    RectTransform* muteRect = Rect(mute->gameObject());
    RectTransform* unmuteRect = Rect(unmute->gameObject());
    unmuteRect->SetAnchors(muteRect->anchorMin, muteRect->anchorMax);
    unmuteRect->anchoredPosition = muteRect->anchoredPosition;
    sound->mute = mute->gameObject();
    sound->Unmute = unmute->gameObject();
    mute->onClick.AddListener(sound, [sound] { sound->Mute(); });
    unmute->onClick.AddListener(sound, [sound] { sound->UnMute(); });
    return built;
}

// The whole screen is the tap-to-play button; its words pulse gently.
void BuildTapToPlay(SceneObject* canvas, UIManager* ui) {
    SceneObject* button = CreateUIObject("tapToPlayButton", canvas);
    Fill(button);
    Image* catcher = AddImage(button, Sprite{}, Color(0, 0, 0, 0));
    auto* tap = button->AddComponent<Button>();
    tap->targetGraphic = catcher;
    tap->onClick.AddListener(tap, [tap] {
        if (GameManager* game = GameManager::Instance.Get(tap->GetEngine())) game->StartPlay();
    });
    SceneObject* card = CreatePanel("TapCard", button, Color::FromHex(0x0E1230, 0.78f), 0, -420, 760, 300, 60)
                            ->gameObject()->Parent();
    Label("txtTapToPlay", card, "Tap to Play", 96, palette::accent, 0, 50, 720, 120, true);
    Label("txtHowTo", card, "Hold left or right to steer\nAvoid the red spikes, grab hearts", 38,
          palette::lightText.WithAlpha(0.85f), 0, -70, 720, 110);
    ScaleTo(card->transform(), Vec3{1.05f, 1.05f, 1}, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetIdleRest();
    ui->tapToPlayButton = button;
}

void BuildGameOverPanel(SceneObject* canvas, UIManager* ui) {
    SceneObject* cover = CreateUIObject("gameOverPanel", canvas);
    Fill(cover);
    AddImage(cover, Sprite{}, Color::FromHex(0x0B0D1F, 0.7f));
    SceneObject* card = CreatePanel("Card", cover, palette::panel, 0, 0, 860, 900, 48)->gameObject()->Parent();
    Image* badge = CreateImage("Badge", card, Sprite{SpriteShape::Circle}, palette::danger, 0, 330, 200, 200);
    badge->raycastTarget = false;
    Image* icon = CreateImage("BadgeIcon", badge->gameObject(), Sprite{SpriteShape::IconFallingBall}, Color(1, 1, 1, 1), 0, 0, 130, 130);
    icon->raycastTarget = false;
    Label("txtGameOver", card, "Game Over", 96, palette::darkText, 0, 160, 760, 120, true);
    ui->gameOverScoreText = Label("gameOverScoreText", card, "Your Score : 0", 60, palette::darkText, 0, 30, 780, 90, true);
    ui->bestScoreText = Label("bestScoreText", card, "Best Score : 0", 52, ReadableOn(palette::primary, palette::panelShown),
                              0, -60, 780, 80, true);
    Button* again = CreateButton("btnPlayAgain", card, "Play Again", palette::success, 0, -310, 560, 150);
    Image* refresh = CreateImage("Icon", again->gameObject(), Sprite{SpriteShape::Refresh}, LabelColorOn(palette::success),
                                 -225, 0, 70, 70);
    refresh->raycastTarget = false;
    again->onClick.AddListener(again, [again] {
        if (GameManager* game = GameManager::Instance.Get(again->GetEngine())) game->PlayAgain();
    });

    // The new-best ribbon across the card's shoulder, between the scores and the button.
    Image* ribbon = CreatePanel("NewBestRibbon", card, palette::accent, 0, -160, 470, 96, 48);
    SceneObject* ribbonObject = ribbon->gameObject()->Parent();
    Label("txtNewBest", ribbonObject, "New best!", 56, LabelColorOn(palette::accent), 0, 0, 450, 90, true);
    auto* moment = ui->gameObject()->AddComponent<NewBestMoment>();
    moment->ribbon = ribbonObject;
    moment->confetti = CreateConfetti(card, 0, -160);
    cover->SetActive(false);
    ui->gameOverPanel = cover;
}

// The ball's two markers, under every panel: where it is while it falls out of view, and where it comes
// back after a death. Each holder stays active and shows its marker only while it applies.
void BuildBallMarkers(SceneObject* canvas) {
    const Color danger = palette::danger;
    SceneObject* fallHolder = CreateUIObject("FallMarkerHolder", canvas);
    Fill(fallHolder);
    auto* fall = fallHolder->AddComponent<FallMarker>();
    SceneObject* marker = CreateUIObject("FallMarker", fallHolder);
    Rect(marker)->SetSize(150, 150);
    Image* halo = CreateImage("FallHalo", marker, Sprite{SpriteShape::Circle}, danger.WithAlpha(0.4f), 0, 0, 150, 150);
    Image* disc = CreateImage("FallDisc", marker, Sprite{SpriteShape::Circle}, danger, 0, 0, 104, 104);
    Image* arrow = CreateImage("FallArrow", marker, Sprite{SpriteShape::Arrow}, Color(1, 1, 1, 1), 0, -4, 64, 64);
    arrow->rotation = 180;
    for (Image* image : {halo, disc, arrow}) image->raycastTarget = false;
    fall->marker = Rect(marker);
    fall->arrow = arrow;
    fall->halo = halo;
    marker->SetActive(false);

    SceneObject* cueHolder = CreateUIObject("RespawnCueHolder", canvas);
    Fill(cueHolder);
    auto* respawn = cueHolder->AddComponent<RespawnCue>();
    SceneObject* cue = CreateUIObject("RespawnCue", cueHolder);
    Rect(cue)->SetSize(120, 120);
    Image* ghost = CreateImage("RespawnGhost", cue, Sprite{SpriteShape::Circle}, palette::accent.WithAlpha(0.3f), 0, 0, 84, 84);
    Image* ring = CreateImage("RespawnRing", cue, Sprite{SpriteShape::Ring, 6}, palette::accent, 0, 0, 96, 96);
    Text* seconds = Label("txtRespawnSeconds", cue, "2", 52, palette::lightText, 0, 0, 100, 80, true);
    for (Image* image : {ghost, ring}) image->raycastTarget = false;
    seconds->raycastTarget = false;
    respawn->cue = Rect(cue);
    respawn->ring = ring;
    respawn->ghost = ghost;
    respawn->seconds = seconds;
    cue->SetActive(false);
}

void BuildScreens(Engine& engine) {
    SceneObject* holder = engine.CreateObject("UIManager");
    auto* ui = holder->AddComponent<UIManager>();
    ui->deathEffect = world::DeathBurst(engine);

    Canvas* canvas = CreateCanvas(engine, "Canvas");
    BuildBallMarkers(canvas->gameObject());
    BuildTapToPlay(canvas->gameObject(), ui);
    BuildGameOverPanel(canvas->gameObject(), ui);
    PauseControl* pause = BuildPauseOverlay(canvas->gameObject());
    const TopBar bar = BuildGameTopBar(engine, canvas->gameObject(), ui);
    pause->btnPause = bar.extras[1];
    pause->btnHome = bar.home;
    FirstMoveGuide* guide =
        CreateFirstMoveGuide(canvas->gameObject(), "Plummet", GuideGesture::Hold, "Hold a side of the screen to steer");
    guide->from = {-330, -200};
    guide->to = {330, -200};
    guide->ready = [&engine] { return GameManager::Instance.Get(engine) && GameManager::Instance.Get(engine)->isGameStarted; };
}

}  // namespace

void BuildFallingBallScene(Engine& engine) {
    engine.CreateObject("StatisticsTally")->AddComponent<FallingBallTally>();
    engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.CreateObject("ButtonManager")->AddComponent<ButtonManager>();
    BuildScreens(engine);
    engine.CreateObject("ScoreManager")->AddComponent<ScoreManager>();

    SceneObject* music = engine.CreateObject("BackgroundMusic");
    auto* source = music->AddComponent<AudioSource>();
    source->clip = engine.resources.Load<AudioClip>("music-loop");
    source->loop = true;
    music->AddComponent<Plummet::AudioManager>()->_audio = source;

    engine.CreateObject("Spawner")->AddComponent<Spawner>()->bars = world::SpawnerBars(engine);
    BuildCamera(engine);
    engine.Instantiate(world::BallTemplate(engine), BuildStartingBars(engine), Quat{});
}

/*
 * Builds the menu scene in code: the title and game cards, the statistics panel, the settings
 * panel and the loading screen, all under one canvas, then the components that serve the scene as
 * a whole. Each helper creates its objects and hands them to a component through its public
 * fields, and that component runs them from then on. The order of the calls in BuildMenuScene
 * matters, since what is built later covers what was built before. Object names matter as well,
 * because other code finds parts by them.
 */
#include "shell/menu_scene.h"

#include <memory>
#include <string>

#include "platform/ads/ads_mode.h"
#include "platform/core/animator.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/closable.h"
#include "shell/access_toggles.h"
#include "shell/back_key.h"
#include "shell/key_navigation.h"
#include "shell/backdrop.h"
#include "shell/button_anim.h"
#include "shell/dialog_face.h"
#include "shell/game_catalog.h"
#include "shell/google_ad_manager.h"
#include "shell/panel_all_game.h"
#include "shell/panel_loading_bar.h"
#include "shell/panel_settings.h"
#include "shell/menu_grid.h"
#include "shell/pill_fill.h"
#include "shell/scene_loader.h"
#include "shell/scene_transition.h"
#include "shell/statistics/statistics_screen.h"
#include "shell/toggle_state_label.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Handed to MenuGrid as centreY: the cards are spread evenly above and below this height, measured
// from the canvas' middle.
constexpr float cardsCentreY = -150;

// A game's card; where it stands and how its parts sit is the menu grid's to say.
Button* CreateGameButton(SceneObject* content, int index, const GameInfo& game) {
    // The position and size hold only until MenuGrid lays the card out. The child names used below
    // (imgIconTile, imgIcon, imgPlay, txtTagline, imgProgress) are the ones MenuGrid::LayOutCard
    // looks for, so a part renamed here alone would no longer be placed.
    Button* button = CreateButton("allGameButtons" + std::to_string(index), content, game.title, palette::panel, 0, 0,
                                  900, 220, 64, palette::darkText);
    SceneObject* object = button->gameObject();
    if (SceneObject* label = object->FindChild("Text")) {
        Text* text = label->GetComponent<Text>();
        text->alignment = TextAnchor::MiddleLeft;
        text->fontSize = 58;
        text->wrap = false;
    }
    Text* tagline = CreateText("txtTagline", object, game.tagline, 40,
                                ReadableOn(palette::darkText.WithAlpha(0.6f), palette::panelShown), 0, 0, 540, 60);
    tagline->alignment = TextAnchor::MiddleLeft;
    tagline->wrap = false;

    Image* tile = CreateImage("imgIconTile", object, Sprite{SpriteShape::RoundedRect}, game.color.WithAlpha(0.18f), 0, 0,
                              170, 170);
    tile->cornerRadius = 40;
    // The pictures on the card take no presses, so a tap on the icon or the play sign goes to the
    // card's button.
    tile->raycastTarget = false;
    Image* icon = CreateImage("imgIcon", object, Sprite{game.icon}, Color(1, 1, 1, 1), 0, 0, 140, 140);
    icon->raycastTarget = false;
    Image* play = CreateImage("imgPlay", object, Sprite{SpriteShape::Circle}, game.color, 0, 0, 110, 110);
    play->raycastTarget = false;
    Image* arrow = CreateImage("imgPlayArrow", play->gameObject(), Sprite{SpriteShape::Play}, LabelColorOn(game.color),
                               4, 0, 48, 48);
    arrow->raycastTarget = false;

    // The player's progress as a chip beneath the tagline.
    const std::string progress = game.progress ? game.progress(object->GetEngine().settings) : "";
    // No chip is made for an empty text or a game without a progress function. MenuGrid tells the
    // two kinds of card apart by whether imgProgress exists, and sets the title and tagline lower
    // without it.
    if (!progress.empty()) {
        const Color chipColor = game.color.WithAlpha(0.22f);
        Image* chip = CreateImage("imgProgress", object, Sprite{SpriteShape::RoundedRect}, chipColor, 0, 0, 240, 56);
        chip->cornerRadius = 28;
        chip->raycastTarget = false;
        // The chip is see-through, so the label's colour is chosen against what the eye gets: the
        // chip's tint laid over the panel.
        Text* label = CreateText("txtProgress", chip->gameObject(), progress, 40,
                                 ReadableOn(palette::darkText, Over(chipColor, palette::panelShown)), 0, 0, 236, 56, true);
        label->wrap = false;
    }

    object->AddComponent<ButtonAnim>();
    return button;
}

void CreateGameMenu(SceneObject* canvas) {
    Text* title = CreateText("txtTitle", canvas, "Pastime", 150, palette::lightText, 0, 730, 900, 190, true);
    (void)title;
    // The lower edge is at 610 - 40 = 570, just above MenuGrid's topOfRoom of 540, so the cards
    // stay clear of it. The number of games is written out in the text, not taken from
    // GameCatalog.
    CreateText("txtSubtitle", canvas, "Five little games. Pick one!", 50, palette::secondary, 0, 610, 900, 80);

    SceneObject* menuObject = CreateUIObject("PanelAllGame", canvas);
    Fill(menuObject);
    auto* menu = menuObject->AddComponent<PanelAllGame>();
    SceneObject* content = CreateUIObject("content", menuObject);
    Fill(content);
    menu->content = content->transform();
    auto* grid = content->AddComponent<MenuGrid>();
    grid->centreY = cardsCentreY;
    // The cards follow the catalogue's order, so the index in a card's name, its slot in the grid
    // and its game's place in the catalogue are the same.
    const auto& games = GameCatalog();
    for (size_t i = 0; i < games.size(); ++i)
        grid->cards.emplace_back(CreateGameButton(content, static_cast<int>(i), games[i])->gameObject());
}

// Adds the caption and the On or Off word to a switch that exists already. The word is first set
// from the switch's present state, and ToggleStateLabel is given the switch for what comes after.
// The y must be the switch's own, or the row comes apart.
void CreateSettingRow(SceneObject* background, const std::string& caption, float y, Toggle* toggle,
                      const std::string& labelName) {
    Text* text = CreateText("txt" + caption, background, caption, 62, palette::darkText, -150, y, 420, 110, true);
    text->alignment = TextAnchor::MiddleLeft;
    Text* state = CreateText(labelName, background, toggle->isOn() ? "On" : "Off", 44,
                             ReadableOn(palette::darkText.WithAlpha(0.55f), palette::panelShown), 85, y, 120, 110);
    state->alignment = TextAnchor::MiddleRight;
    state->gameObject()->AddComponent<ToggleStateLabel>()->toggle = toggle;
}

void CreateSettingsPanel(SceneObject* canvas) {
    SceneObject* root = CreateUIObject("PanelSettings", canvas);
    Fill(root);
    auto* settings = root->AddComponent<PanelSettings>();

    // In the top corner on every shape, where the games keep their home button.
    Button* open = CreateIconButton("btnSetting", root, SpriteShape::Gear, palette::secondary, 0, 0, top_bar::buttonSize);
    RectTransform* openRect = Rect(open->gameObject());
    // Anchored to the middle of the top edge: the gear follows the window's top on tall shapes,
    // but sideways it keeps its distance from the middle, so on a wide window it stays at the edge
    // of the reference canvas.
    openRect->SetAnchor({0.5f, 1});
    openRect->anchoredPosition = {Canvas::width / 2 - top_bar::edgeInset, -top_bar::height / 2};

    // The gear hangs from root and not from this panel, so hiding the panel leaves the gear in
    // place.
    SceneObject* panel = CreateUIObject("panelSetting", root);
    Fill(panel);
    SceneObject* background = CreateDialogFace(panel, "settingsBG", 860, 1180);
    CreateText("txtSettingsTitle", background, "Settings", 84, palette::darkText, 0, 460, 700, 120, true);
    Image* rule = CreateImage("imgRule", background, Sprite{SpriteShape::RoundedRect}, palette::darkText.WithAlpha(0.08f),
                              0, 370, 720, 6);
    rule->raycastTarget = false;

    // The four rows stand 180 apart, from 250 down to -290, with each y repeated in the matching
    // CreateSettingRow call.
    Toggle* sound = CreateToggle("toggleSound", background, true, 270, 250);
    Toggle* vibration = CreateToggle("toggleVibration", background, true, 270, 70);
    Toggle* motion = CreateToggle("toggleReducedMotion", background, false, 270, -110);
    Toggle* shapes = CreateToggle("toggleColourShapes", background, false, 270, -290);
    CreateSettingRow(background, "Sound", 250, sound, "txtSoundState");
    CreateSettingRow(background, "Vibration", 70, vibration, "txtVibrationState");
    CreateSettingRow(background, "Reduced motion", -110, motion, "txtReducedMotionState");
    CreateSettingRow(background, "Colour shapes", -290, shapes, "txtColourShapesState");
    // The four switches are split between two components: AccessToggles gets reduced motion and
    // colour shapes, PanelSettings gets sound and vibration.
    auto* access = panel->AddComponent<AccessToggles>();
    access->toggleReducedMotion = motion;
    access->toggleColourShapes = shapes;
    CreateText("txtSettingsNote", background, "Your choices are kept for next time.", 40,
               ReadableOn(palette::darkText.WithAlpha(0.5f), palette::panelShown), 0, -460, 800, 80);

    // Sits flush in the dialog's top right corner: 370 + 60 is half of 860, and 530 + 60 is half
    // of 1180.
    Button* cross = CreateIconButton("btnCross", background, SpriteShape::Cross, palette::danger, 370, 530, 120);
    cross->gameObject()->AddComponent<Closable>();

    settings->btnSetting = open;
    settings->btnCross = cross;
    settings->toggleSound = sound;
    settings->toggleVibration = vibration;
    settings->panelSetting = panel;
    settings->settingsBG = Rect(background);
}

void CreateLoadingBar(SceneObject* canvas) {
    SceneObject* root = CreateUIObject("PanelLoadingBar", canvas);
    Fill(root);
    CreateBackdrop(root, "LoadingBackground", true);  // covers and blocks the menu while it runs

    const auto& games = GameCatalog();
    for (size_t i = 0; i < games.size(); ++i) {
        // Centres five icons: they stand from -340 to 340 in steps of 170, which leaves 40 between
        // pictures 130 wide. Another number of games needs another middle than 2.
        float x = (static_cast<float>(i) - 2.0f) * 170.0f;
        Image* icon = CreateImage("imgLoadingIcon" + std::to_string(i), root, Sprite{games[i].icon}, Color(1, 1, 1, 1), x,
                                  420, 130, 130);
        icon->raycastTarget = false;
        // The icons hop one after another, a wave that tells the player the app is at work.
        const float offset = 0.12f * static_cast<float>(i);
        // The offset is waited at the start and taken off the pause at the end, so each icon's
        // round lasts 0.26 + 0.34 + 0.7 = 1.3 seconds and the wave keeps its order over all
        // repeats. The offset must stay below 0.7 for that; the fifth icon's is 0.48.
        Sequence hop(root->GetEngine());
        hop.AppendInterval(offset)
            .Append(AnchorPosYTo(icon->rectTransform(), 420 + 34, 0.26f).SetEase(Ease::OutQuad))
            .Append(AnchorPosYTo(icon->rectTransform(), 420, 0.34f).SetEase(Ease::OutBounce))
            .AppendInterval(0.7f - offset)
            .SetLoops(-1, LoopType::Restart)
            .SetIdleRest()
            .SetTarget(icon->gameObject());
    }
    CreateText("txtLoadingTitle", root, "Pastime", 160, palette::lightText, 0, 200, 900, 200, true);
    CreateText("txtLoadingHint", root, "Getting your games ready...", 48, palette::secondary, 0, 60, 900, 80);

    Image* track = CreateImage("imgTrack", root, Sprite{SpriteShape::RoundedRect}, palette::lightText.WithAlpha(0.15f), 0,
                               -160, 760, 56);
    track->cornerRadius = 28;
    Image* fill = CreateImage("imgFill", track->gameObject(), Sprite{SpriteShape::RoundedRect}, palette::primary, 0, 0,
                              760, 56);
    fill->cornerRadius = 28;
    fill->fillAmount = 0;
    RectTransform* fillRect = fill->rectTransform();
    // Anchor and pivot both lie at the middle of the left end, so a change of width moves only the
    // right end. The position comes last, as it is measured from these two.
    fillRect->SetAnchor({0, 0.5f});
    fillRect->pivot = {0, 0.5f};
    fillRect->anchoredPosition = {0, 0};
    auto* pill = fill->gameObject()->AddComponent<PillFill>();
    pill->image = fill;
    // The same 760 as the track's width, so a full bar ends where the track does.
    pill->fullWidth = 760;
    Text* percent = CreateText("txtFillPercent", root, "0%", 64, palette::lightText, 0, -260, 400, 100, true);

    auto* bar = root->AddComponent<PanelLoadingBar>();
    // The bar and the percentage both start at zero here, and PanelLoadingBar gets both, so one
    // component can keep them in step.
    bar->imgFill = fill;
    bar->txtFillPercent = percent;
}

}  // namespace

void BuildMenuScene(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
    SceneObject* root = canvas->gameObject();
    CreateGameMenu(root);
    // Before the settings panel, so that its dimmer covers the statistics button as it covers the gear.
    BuildStatisticsPanel(root);
    CreateSettingsPanel(root);
    // Built after the other panels so that it lies over them all, the gear and the statistics
    // button included.
    CreateLoadingBar(root);
    CreateSceneLoader(engine);
    // In the menu the back key only closes what is open.
    root->AddComponent<BackKey>()->goesHome = false;
    // One is enough for the whole scene: it searches the engine for buttons and switches each
    // frame, so a new panel needs no signing up.
    root->AddComponent<KeyNavigation>();
    // With ads off the manager is not created at all. Otherwise it gets an object of its own,
    // apart from the canvas.
    if (engine.Extension<Advertising>().GetMode() != AdsMode::None)
        engine.CreateObject("GoogleAdManager")->AddComponent<GoogleAdManager>();
}

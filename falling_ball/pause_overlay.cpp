/*
 * Builds the pause screen's object tree and hands its parts to a PauseControl, which later
 * switches them on and off. The control sits on the root, not on the overlay, so hiding the
 * overlay leaves the control's own object active. The returned control still lacks its pause and
 * home buttons; the caller must set them before Start, which adds the click listeners once.
 */
#include "falling_ball/pause_overlay.h"

#include "falling_ball/pause_control.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace Plummet {

PauseControl* BuildPauseOverlay(SceneObject* canvas) {
    SceneObject* root = CreateUIObject("Pause", canvas);
    Fill(root);
    auto* control = root->AddComponent<PauseControl>();

    SceneObject* overlay = CreateUIObject("pauseOverlay", root);
    Fill(overlay);
    AddImage(overlay, Sprite{}, Color::FromHex(0x0B0D1F, 0.72f));  // dims the world and catches its presses

    SceneObject* card = CreatePanel("PausedCard", overlay, palette::panel, 0, 0, 760, 620, 48)->gameObject()->Parent();
    Image* badge = CreateImage("PausedBadge", card, Sprite{SpriteShape::Circle}, palette::secondary, 0, 190, 170, 170);
    badge->raycastTarget = false;
    Image* bars = CreateImage("PausedIcon", badge->gameObject(), Sprite{SpriteShape::Pause}, LabelColorOn(palette::secondary),
                              0, 0, 90, 90);
    bars->raycastTarget = false;
    CreateText("txtPaused", card, "Paused", 92, palette::darkText, 0, 30, 700, 120, true);
    CreateText("txtPausedNote", card, "The round waits for you", 42,
               ReadableOn(palette::darkText.WithAlpha(0.6f), palette::panelShown), 0, -60, 700, 70);
    Button* resume = CreateButton("btnResume", card, "Resume", palette::success, 0, -190, 520, 150);
    Image* play = CreateImage("Icon", resume->gameObject(), Sprite{SpriteShape::Play}, LabelColorOn(palette::success), -190,
                              0, 60, 60);
    // The icon lies over the button, so it must let presses through.
    play->raycastTarget = false;

    // A child of the overlay, not of the card: Resume hides the card while the numbers must still
    // show.
    Text* count = CreateText("txtCountdown", overlay, "3", 300, palette::accent, 0, 0, 600, 400, true);
    count->gameObject()->SetActive(false);

    control->overlay = overlay;
    control->pausedCard = card;
    control->btnResume = resume;
    control->txtCountdown = count;
    return control;
}

}  // namespace Plummet

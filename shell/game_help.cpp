/*
 * Builds a game's help card behind a bar button and runs its opening and closing. BuildGameHelp
 * creates the objects and hands them to the component, whose Start hides the panel and connects
 * the three buttons. The panel's active flag is the only record of whether the card is open, and
 * "Show me" closes it before passing on to the first-move guide.
 */
#include "shell/game_help.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/tween.h"
#include "platform/ui/closable.h"
#include "platform/ui/ui_builder.h"
#include "shell/audio_manager.h"
#include "shell/dialog_face.h"
#include "shell/first_move_guide.h"
#include "shell/hide_while.h"

using namespace platform;
using namespace platform::ui;

void GameHelpCard::Start() {
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    if (Button* open = btnOpen.Get()) open->onClick.AddListener(this, [this] { Open(); });
    if (Button* gotIt = btnGotIt.Get()) gotIt->onClick.AddListener(this, [this] { Close(); });
    if (Button* showMe = btnShowMe.Get()) showMe->onClick.AddListener(this, [this] { ShowMe(); });
}

// A press while the card is open does nothing: no second pop and no second click sound.
void GameHelpCard::Open() {
    SceneObject* p = panel.Get();
    if (!p || p->activeSelf()) return;
    p->SetActive(true);
    // With reduced motion the card simply appears. Otherwise it grows from 0.85, and OutBack
    // carries it slightly past full size before it settles at 1.
    if (RectTransform* card = face.Get(); card && !Accessibility::Of(GetEngine()).reducedMotion) {
        card->localScale = Vec3(0.85f, 0.85f, 1);
        ScaleTo(card, Vec3(1, 1, 1), 0.25f).SetEase(Ease::OutBack);
    }
    PlayClickSound(GetEngine());
}

void GameHelpCard::Close() {
    SceneObject* p = panel.Get();
    if (!p || !p->activeSelf()) return;
    p->SetActive(false);
    PlayClickSound(GetEngine());
}

void GameHelpCard::ShowMe() {
    // Closed first, so the card is out of the way when the guide's own Update finds the board
    // ready. Without a guide in the scene, closing is all that happens.
    Close();
    // The guide shows again once the board takes a move; it stays stored as done.
    if (FirstMoveGuide* guide = FirstMoveGuide::Instance.Get(GetEngine())) guide->ShowAgain();
}

// Start reads the button handles once, so they have to be filled in here before it runs.
GameHelpCard* BuildGameHelp(SceneObject* canvas, Button* button, const GameHelp& help) {
    // The "?" in the colour the bar gives every icon.
    if (SceneObject* icon = button->gameObject()->FindChild("Icon")) {
        // Taken from the icon before it is hidden, with the light text colour when it has no
        // image.
        const Color glyph = icon->GetComponent<Image>() ? icon->GetComponent<Image>()->color : palette::lightText;
        icon->SetActive(false);
        CreateText("txtHelpMark", button->gameObject(), "?", 80, glyph, 0, 2, 120, 120, true);
    }

    SceneObject* root = CreateUIObject("GameHelp", canvas);
    Fill(root);
    auto* card = root->AddComponent<GameHelpCard>();
    SceneObject* panel = CreateUIObject("panelGameHelp", root);
    Fill(panel);
    SceneObject* face = CreateDialogFace(panel, "gameHelpBG", 860, 900);
    CreateText("txtGameHelpTitle", face, "How to Play", 80, palette::darkText, 0, 345, 700, 110, true);
    Text* goal = CreateText("txtGameHelpGoal", face, help.goal, 46, palette::darkText, 0, 195, 800, 150, true);
    goal->alignment = TextAnchor::MiddleCenter;
    Text* controls = CreateText("txtGameHelpControls", face, help.controls, 40, palette::darkText.WithAlpha(0.8f), 0, -40,
                                800, 280);
    controls->alignment = TextAnchor::MiddleCenter;
    Button* showMe = CreateButton("btnGameHelpShowMe", face, "Show me", palette::success, -195, -325, 340, 130);
    Button* gotIt = CreateButton("btnGameHelpGotIt", face, "Got it", palette::primary, 195, -325, 340, 130);
    gotIt->gameObject()->AddComponent<Closable>();

    if (help.hiddenWhile) {
        // Placed on the root, not on the button: hiding the button must not switch off the
        // component that brings it back.
        auto* hide = root->AddComponent<HideWhile>();
        hide->target = button->gameObject();
        hide->condition = help.hiddenWhile;
    }
    card->btnOpen = button;
    card->btnShowMe = showMe;
    card->btnGotIt = gotIt;
    card->panel = panel;
    card->face = Rect(face);
    return card;
}

/*
 * Builds and runs a looping hand gesture over a game until the player makes a move. The factory
 * lays out the hand, the words and Skip; Start hides them and decides from the run's flag and the
 * stored key whether the guide is due. Update then drives it: it waits for `ready`, shows the
 * panel, and on later frames either finishes on a press or key or moves the hand by the time
 * shown. Finishing stores the key that Start reads at the next opening.
 */
#include "shell/first_move_guide.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace {
// One showing of the gesture, then a short rest before it plays again.
constexpr float kGestureSeconds = 1.2f;
constexpr float kRestSeconds = 0.5f;
// After this long untouched the hand stands still, like every endless decoration of the app.
constexpr float kMovesForSeconds = 12;
constexpr float kHandSize = 110;

float SmoothStep(float t) { return t * t * (3 - 2 * t); }
}  // namespace

GuideRuns& GuideRuns::Of(Engine& engine) { return engine.Extension<GuideRuns>(); }

void FirstMoveGuide::Awake() { Instance.Replace(this); }

void FirstMoveGuide::Start() {
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    if (Button* skip = btnSkip.Get()) skip->onClick.AddListener(this, [this] { Finish(); });
    Engine& engine = GetEngine();
    waiting = GuideRuns::Of(engine).allowed && engine.settings.GetInt(DoneKey(sceneName), 0) == 0;
}

// Only arms the guide: Update shows it once `ready` allows. The run's flag and the stored key are
// read in Start alone, so neither holds this back.
void FirstMoveGuide::ShowAgain() {
    waiting = true;
    showing = false;
}

void FirstMoveGuide::Update() {
    Engine& engine = GetEngine();
    // An empty `ready` counts as yes, and it is asked only while the guide is waiting.
    if (waiting && (!ready || ready())) Show();
    if (!showing) return;
    const Input& input = engine.input;
    bool moved = input.GetMouseButtonDown(0);
    for (int k = 0; k < kKeyCodeCount; ++k)
        if (input.keyDown[k] && static_cast<KeyCode>(k) != KeyCode::Escape) moved = true;
    // The frame it shows, a press is the one that opened the game or its menu: not a move yet.
    if (moved && !pressedThisFrame) return Finish();
    pressedThisFrame = false;
    shownFor += engine.clock.deltaTime;
    MoveHand();
}

void FirstMoveGuide::Show() {
    waiting = false;
    showing = true;
    pressedThisFrame = true;
    shownFor = 0;
    if (SceneObject* p = panel.Get()) p->SetActive(true);
    // An `over` that is already set wins over the name.
    if (!over && !overName.empty())
        if (SceneObject* named = GetEngine().Find(overName)) over = named->GetComponent<RectTransform>();
    MoveHand();
}

// A press caught by Update and a click on Skip both lead here; whichever comes first clears
// `showing`, so the other returns at once.
void FirstMoveGuide::Finish() {
    if (!showing) return;
    showing = false;
    if (SceneObject* p = panel.Get()) p->SetActive(false);
    GetEngine().settings.SetInt(DoneKey(sceneName), 1);
}

void FirstMoveGuide::MoveHand() {
    RectTransform* h = hand.Get();
    SceneObject* p = panel.Get();
    if (!h || !p) return;
    Vec2 centre{};
    if (RectTransform* target = over.Get(); target && p->GetComponent<RectTransform>())
        centre = target->WorldRect().Center() - p->GetComponent<RectTransform>()->WorldRect().Center();
    const float cycle = kGestureSeconds + kRestSeconds;
    // Progress through the gesture: at 2.3 s, 0.6 s into the second 1.7 s cycle, t is 0.5; at 1.5
    // s it is 1.25, held at 1 below for the rest. From 12 s on it stays 0, which keeps the hand at
    // its starting point.
    const float t = shownFor < kMovesForSeconds ? std::fmod(shownFor, cycle) / kGestureSeconds : 0;
    const float along = t >= 1 ? 1 : t;
    Vec2 at = from;
    float press = 0;  // 0 lifted, 1 pressed
    switch (gesture) {
        // Half a sine wave: lifted at the start, fully pressed at 0.6 s, lifted again at the end.
        case GuideGesture::Tap: press = std::sin(along * 3.14159f); break;
        case GuideGesture::Swipe:
            at = from + (to - from) * SmoothStep(along);
            // Lifted during the rest, so the jump back to `from` does not look like a drag.
            press = along < 1 ? 1 : 0;
            break;
        case GuideGesture::Hold:
            at = along < 0.5f ? from : to;
            press = 1;
            break;
    }
    h->anchoredPosition = centre + at;
    // A full press shrinks the hand to 0.85 and brings the ripple to 0.6 opacity.
    const float scale = 1 - 0.15f * press;
    h->localScale = {scale, scale, 1};
    if (Image* r = ripple.Get()) r->SetOpacity(0.6f * press);
}

// The component sits on the root and only the panel inside is switched off, so Update can go on
// running while the guide waits.
FirstMoveGuide* CreateFirstMoveGuide(SceneObject* canvas, const std::string& sceneName, GuideGesture gesture,
                                     const std::string& caption) {
    SceneObject* root = CreateUIObject("FirstMoveGuide", canvas);
    Fill(root);
    auto* guide = root->AddComponent<FirstMoveGuide>();
    guide->sceneName = sceneName;
    guide->gesture = gesture;

    // Nothing of the guide but Skip takes a press: the first move goes to the game beneath it.
    SceneObject* panel = CreateUIObject("panelGuide", root);
    Fill(panel);
    SceneObject* handObject = CreateUIObject("GuideHand", panel);
    RectTransform* hand = Place(handObject, 0, 0, kHandSize, kHandSize);
    Image* ripple = CreateImage("GuideRipple", handObject, Sprite{SpriteShape::Ring, 8}, palette::lightText, 0, 0,
                                kHandSize * 1.6f, kHandSize * 1.6f);
    ripple->raycastTarget = false;
    AddImage(handObject, Sprite{SpriteShape::Circle}, palette::lightText.WithAlpha(0.85f))->raycastTarget = false;
    CreateImage("GuideHandRim", handObject, Sprite{SpriteShape::Ring, 6}, palette::darkText.WithAlpha(0.6f), 0, 0,
                kHandSize, kHandSize)->raycastTarget = false;

    Image* card = CreatePanel("GuideCard", panel, palette::panel, 0, -760, 940, 190, 40);
    card->raycastTarget = false;
    SceneObject* cardObject = card->gameObject()->Parent();
    Text* words = CreateText("txtGuide", cardObject, caption, 46, palette::darkText, -120, 0, 620, 150, true);
    words->raycastTarget = false;
    Button* skip = CreateButton("btnSkipGuide", cardObject, "Skip", palette::secondary, 330, 0, 220, 120, 48);

    guide->panel = panel;
    guide->hand = hand;
    guide->ripple = ripple;
    guide->btnSkip = skip;
    return guide;
}

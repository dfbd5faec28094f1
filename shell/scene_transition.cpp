/*
 * Draws the cover that hides a scene change. CreateSceneLoader builds the loader, cover, marks and
 * dots on one canvas and ties Play to the animator's "Start" trigger. Play reads the origin and
 * destination from the loader and starts one sequence, which runs Grow for the loader's
 * transitionTime and then Reveal. While the engine still waits for the scene, LateUpdate pins that
 * sequence at the end of Grow.
 */
#include "shell/scene_transition.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/accessibility.h"
#include "platform/core/animator.h"
#include "platform/core/easing.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "shell/game_catalog.h"
#include "shell/scene_loader.h"

using namespace platform;
using namespace platform::ui;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
CanvasRect LerpRect(const CanvasRect& a, const CanvasRect& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.width, b.width, t), Lerp(a.height, b.height, t)};
}

// The share of the grow in which the cover reaches the screen's edges, and in which the mark comes in.
constexpr float kCoverGrows = 0.45f;
// Shares of the grow's progress: the mark starts at 0.15 and arrives at 0.15 + 0.4 = 0.55, after
// the cover has reached the edges at 0.45.
constexpr float kMarkFrom = 0.15f;
constexpr float kMarkGrows = 0.4f;
constexpr float kVeilAlpha = 0.4f;
// With no control to grow out of, the cover starts as a small square in the middle of the screen.
constexpr float kNoOriginSize = 240;

// Null means that the destination is not in the catalogue. Play then shows the home mark on the
// background colour.
const GameInfo* GameLeadingTo(const SceneLoader& loader) {
    for (const GameInfo& game : GameCatalog())
        if (loader.destinationName.empty() ? game.number == loader.destinationIndex
                                           : game.sceneName == loader.destinationName)
            return &game;
    return nullptr;
}

// A mark's graphics shown at a share of their own opacity.
void FadeMark(const std::vector<SceneTransition::MarkPart>& parts, float alpha) {
    // The share multiplies the part's own opacity, so a part kept at 0.16 shows at 0.08 for a
    // share of 0.5 and never gets brighter than it was built.
    for (const auto& part : parts)
        if (Graphic* graphic = part.graphic.Get()) graphic->SetOpacity(part.alpha * alpha);
}

}  // namespace

RectTransform* SceneTransition::Root() const { return dynamic_cast<RectTransform*>(gameObject()->transform()); }

// Takes a world rectangle and places the cover by its offset from the root's centre: with the root
// centred at x 540, a rectangle centred at x 200 gives -340.
void SceneTransition::PlaceCover(const CanvasRect& rect, float radius, float alpha) {
    Image* image = cover.Get();
    RectTransform* root = Root();
    if (!image || !root) return;
    RectTransform* rt = image->rectTransform();
    const Vec2 centre = root->WorldRect().Center();
    rt->anchoredPosition = {rect.Center().x - centre.x, rect.Center().y - centre.y};
    rt->sizeDelta = {rect.width, rect.height};
    image->cornerRadius = radius;
    image->SetOpacity(alpha);
}

void SceneTransition::Play() {
    SceneLoader* owner = loader.Get();
    Image* image = cover.Get();
    RectTransform* root = Root();
    if (!owner || !image || !root) return;
    const GameInfo* game = GameLeadingTo(*owner);
    const Color colour = game ? game->color : palette::backgroundTop;
    const Color onColour = game ? LabelColorOn(colour) : palette::lightText;

    // A second start while one runs grows on from where the cover is now.
    if (running.IsActive() && image->Opacity() > 0) {
        // Whether a transition is running has to be asked before running is killed further down.
        from = image->rectTransform()->WorldRect();
        fromRadius = image->cornerRadius;
    } else if (RectTransform* control = owner->origin.Get()) {
        from = control->WorldRect();
        fromRadius = palette::cornerRadius;
    } else {
        const Vec2 centre = root->WorldRect().Center();
        from = {centre.x - kNoOriginSize / 2, centre.y - kNoOriginSize / 2, kNoOriginSize, kNoOriginSize};
        // A radius of half the side, 120 for 240, rounds the square into a circle.
        fromRadius = kNoOriginSize / 2;
    }
    // Only the colour changes here. The opacity is carried over, and Grow sets it from its first
    // step on.
    image->color = colour.WithAlpha(image->Opacity());

    // One of the two marks is active at a time, and Grow and Reveal skip the inactive one.
    if (SceneObject* mark = gameMark.Get()) mark->SetActive(game != nullptr);
    if (SceneObject* mark = homeMark.Get()) mark->SetActive(game == nullptr);
    if (game) {
        if (Image* icon = gameIcon.Get()) icon->sprite = Sprite{game->icon};
        if (Text* title = gameTitle.Get()) {
            title->text = game->title;
            title->color = onColour.WithAlpha(title->Opacity());
        }
    }
    for (auto& dot : dots)
        if (Image* d = dot.Get()) d->color = onColour.WithAlpha(d->Opacity());

    running.Kill();
    const float seconds = std::max(owner->transitionTime, 0.0f);
    Sequence sequence(GetEngine());
    // Both tweens run linearly because Grow and Reveal apply their own easing to each part. The
    // first lasts as long as the loader waits before it loads, so the reveal is due just when the
    // load is asked for.
    sequence.Append(TweenFloat(this, [] { return 0.0f; }, [this](float p) { Grow(p); }, 1, seconds).SetEase(Ease::Linear))
        // Reduced motion: the fade through to the new scene is short.
        .Append(TweenFloat(this, [] { return 0.0f; }, [this](float p) { Reveal(p); }, 1,
                           Accessibility::Of(GetEngine()).FadeSeconds(revealTime))
                    .SetEase(Ease::Linear))
        .SetTarget(this);
    running = sequence;
}

// Keeps the reveal from uncovering a scene that has not arrived. Once the grow's time is used up,
// each frame sets the sequence back to the end of the grow. When the wait is over, the sequence
// runs on into Reveal from there.
void SceneTransition::LateUpdate() {
    SceneLoader* owner = loader.Get();
    if (!owner || !running.IsActive() || !GetEngine().scenes.IsWaitingForScene()) {
        waited = 0;
        return;
    }
    const float grown = std::max(owner->transitionTime, 0.0f);
    // State may be dereferenced because the check above has found running active.
    TweenState& state = *running.State();
    if (state.elapsed - state.delay < grown) return;
    waited += GetEngine().clock.deltaTime;
    state.elapsed = state.delay + grown;
    state.Goto(grown);
    // Comes after Goto so that Grow's values are the ones left standing. Progress goes on past 1
    // to keep the dots moving, while the clamped cover, veil and mark stay put. With a
    // transitionTime of 2 and 0.5 seconds waited, it is 1.25.
    Grow(1 + (grown > 0 ? waited / grown : waited));
}

void SceneTransition::Grow(float progress) {
    RectTransform* root = Root();
    if (!root) return;
    // At progress 0.225 half of the cover's share is over, and OutQuad has already taken it 0.75
    // of the way. The cover turns opaque much sooner, by progress 0.08.
    const float reach = Evaluate(Ease::OutQuad, Clamp01(progress / kCoverGrows));
    PlaceCover(LerpRect(from, root->WorldRect(), reach), Lerp(fromRadius, 0.0f, reach), Clamp01(progress / 0.08f));
    if (Image* dim = veil.Get()) dim->SetOpacity(kVeilAlpha * Clamp01(progress / kCoverGrows));

    // The mark travels out of the control to the middle as it fades in. Only its place and opacity
    // move, never its size: a size of its own every frame would make its pictures anew every frame.
    const float m = Clamp01((progress - kMarkFrom) / kMarkGrows);
    const Vec2 centre = root->WorldRect().Center();
    const Vec2 start{from.Center().x - centre.x, from.Center().y - centre.y};
    const float travel = Evaluate(Ease::OutBack, m);
    for (auto [mark, parts] : {std::pair{gameMark.Get(), &gameParts}, std::pair{homeMark.Get(), &homeParts}}) {
        if (!mark || !mark->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(mark->transform());
        rt->anchoredPosition = {Lerp(start.x, 0.0f, travel), Lerp(start.y, 0.0f, travel)};
        // Full opacity comes at m = 0.4, which is progress 0.31, so the mark is solid well before
        // it arrives.
        FadeMark(*parts, Clamp01(m * 2.5f));
    }

    // While the cover waits for the load, the dots light one after another, four a second.
    const float shown = Clamp01((progress - kMarkFrom - kMarkGrows) / 0.1f);
    // Turns progress back into seconds, so that the dots keep their pace whatever the
    // transitionTime: 1.25 of 2 seconds is 2.5.
    const float seconds = progress * (loader ? loader->transitionTime : 1.0f);
    const float lit = std::fmod(seconds * 4, static_cast<float>(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i) {
        Image* dot = dots[i].Get();
        if (!dot) continue;
        // The distance is measured around a ring, so the light passes from the last dot to the
        // first without a jump. With three dots and lit at 2.75, dot 0 is 0.25 away and shows at
        // 0.35 + 0.65 * 0.75, about 0.84, while dot 1 stays at the base 0.35.
        const float distance = std::min(std::fabs(lit - static_cast<float>(i)),
                                        static_cast<float>(dots.size()) - std::fabs(lit - static_cast<float>(i)));
        dot->SetOpacity(shown * (0.35f + 0.65f * Clamp01(1 - distance)));
    }
}

void SceneTransition::Reveal(float progress) {
    RectTransform* root = Root();
    if (!root) return;
    // Eases in and out: at progress 0.25 the fade is about 0.16, at 0.5 exactly 0.5.
    const float fade = progress * progress * (3 - 2 * progress);
    PlaceCover(root->WorldRect(), 0, 1 - fade);
    if (Image* dim = veil.Get()) dim->SetOpacity(0);  // under the cover: the new scene shows undimmed
    // The mark rises away as it fades, ahead of the cover.
    const float rise = 120 * Evaluate(Ease::OutQuad, progress);
    // The mark is gone at progress 0.55, when the cover still has about 0.43 of its opacity.
    const float alpha = 1 - Clamp01(progress / 0.55f);
    for (auto [mark, parts] : {std::pair{gameMark.Get(), &gameParts}, std::pair{homeMark.Get(), &homeParts}}) {
        if (!mark || !mark->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(mark->transform());
        rt->anchoredPosition = {0, rise};
        FadeMark(*parts, alpha);
        // Play switches the mark that it needs on again.
        if (progress >= 1) mark->SetActive(false);
    }
    // The smaller value lets a dot only get darker: one left at 0.35 holds until alpha falls below
    // that, instead of flashing up to the mark's opacity.
    for (auto& dot : dots)
        if (Image* d = dot.Get()) d->SetOpacity(std::min(d->Opacity(), alpha));
}

namespace {

// Adds a graphic to a mark, keeping its full opacity, and starts it hidden.
template <typename G>
G* MarkPart(std::vector<SceneTransition::MarkPart>& parts, G* graphic) {
    graphic->raycastTarget = false;
    // The opacity must be stored before it is set to 0 below. Otherwise FadeMark would multiply by
    // 0 and the part would never appear.
    parts.push_back({Handle<Graphic>(graphic), graphic->Opacity()});
    graphic->SetOpacity(0);
    return graphic;
}

}  // namespace

void CreateSceneLoader(Engine& engine) {
    Canvas* canvas = CreateCanvas(engine, "SceneLoader", 1000);
    SceneObject* root = canvas->gameObject();
    auto* animator = root->AddComponent<Animator>();
    auto* loader = root->AddComponent<SceneLoader>();
    loader->animator = animator;
    auto* transition = root->AddComponent<SceneTransition>();
    transition->loader = loader;

    Image* veil = CreateImage("imgTransitionVeil", root, Sprite{}, Color(0, 0, 0, 0), 0, 0, Canvas::width, Canvas::height);
    Fill(veil->gameObject());
    veil->raycastTarget = false;
    transition->veil = veil;
    Image* cover = CreateImage("imgTransition", root, Sprite{SpriteShape::RoundedRect}, palette::backgroundTop.WithAlpha(0),
                               0, 0, Canvas::width, Canvas::height);
    cover->raycastTarget = false;  // never in the way of a press, even mid-transition
    transition->cover = cover;

    SceneObject* gameMark = CreateUIObject("TransitionGameMark", root);
    Place(gameMark, 0, 0, 1000, 1000);
    MarkPart(transition->gameParts, CreateImage("imgTransitionHalo", gameMark, Sprite{SpriteShape::Circle}, Color(1, 1, 1, 0.16f), 0, 110,
                         640, 640));
    Image* tile = MarkPart(transition->gameParts, CreateImage("imgTransitionTile", gameMark, Sprite{SpriteShape::RoundedRect}, palette::panel,
                                       0, 110, 330, 330));
    tile->cornerRadius = 80;
    // The icon sits inside the tile and moves with it, but is a part of its own so that it fades
    // by its own opacity. The sprite given here is replaced by Play with the destination game's.
    transition->gameIcon = MarkPart(transition->gameParts, CreateImage("imgTransitionIcon", tile->gameObject(), Sprite{SpriteShape::IconFourInARow},
                                                Color(1, 1, 1, 1), 0, 0, 250, 250));
    Text* title = MarkPart(transition->gameParts, CreateText("txtTransitionTitle", gameMark, "", 96, palette::lightText, 0, -170, 1000, 140, true));
    title->wrap = false;
    title->shrinkToFit = true;
    transition->gameTitle = title;
    gameMark->SetActive(false);
    transition->gameMark = gameMark;

    SceneObject* homeMark = CreateUIObject("TransitionHomeMark", root);
    Place(homeMark, 0, 0, 1000, 1000);
    MarkPart(transition->homeParts, CreateText("txtTransitionMark", homeMark, "Pastime", 170, palette::lightText, 0, 90, 1000, 220, true));
    const auto& games = GameCatalog();
    for (size_t i = 0; i < games.size(); ++i) {
        // Centres the row on x 0 with 150 between icons: five games run from -300 to 300.
        const float x = (static_cast<float>(i) - static_cast<float>(games.size() - 1) / 2) * 150;
        MarkPart(transition->homeParts, CreateImage("imgTransitionMarkIcon" + std::to_string(i), homeMark, Sprite{games[i].icon},
                             Color(1, 1, 1, 1), x, -110, 120, 120));
    }
    homeMark->SetActive(false);
    transition->homeMark = homeMark;

    for (int i = 0; i < 3; ++i) {
        // The three dots stand at x -64, 0 and 64. They belong to the root, not to a mark, so they
        // serve both kinds of destination.
        Image* dot = CreateImage("imgTransitionDot" + std::to_string(i), root, Sprite{SpriteShape::Circle},
                                 palette::lightText.WithAlpha(0), static_cast<float>(i - 1) * 64, -340, 28, 28);
        dot->raycastTarget = false;
        transition->dots.push_back(dot);
    }

    Handle<SceneTransition> player(transition);
    // The trigger holds a handle instead of a pointer, and does nothing if the transition no
    // longer exists.
    animator->AddTrigger("Start", [player](Animator&) {
        if (SceneTransition* t = player.Get()) t->Play();
    });
}

#include "shell/result_flourish.h"

#include <cmath>

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"

using namespace platform;

const ResultFlourish::Look& ResultFlourish::LookOf(ResultKind kind) const {
    return kind == ResultKind::Win ? win : kind == ResultKind::Loss ? loss : draw;
}

void ResultFlourish::OnEnable() {
    if (Image* face = card.Get(); face && !cardColourKept) {
        cardColour = face->color;
        cardColourKept = true;
    }
    showing = false;
    transform()->localScale = {0, 0, 1};
    StartCoroutine(Reveal());
}

void ResultFlourish::OnDisable() {
    // The card goes back to its own colour for the turn line of the next game.
    if (Image* face = card.Get(); face && cardColourKept) face->color = cardColour;
    transform()->localScale = {1, 1, 1};
    showing = false;
}

Routine ResultFlourish::Reveal() {
    // One frame first: the game sets the words and its result just after showing the line.
    co_await NextFrame();
    if (float wait = delay ? delay() : 0; wait > 0) co_await WaitForSeconds(wait);
    shown = outcome ? outcome() : ResultKind::Draw;
    showing = true;
    const Look& look = LookOf(shown);
    if (Text* line = text.Get()) line->color = look.text;
    if (Image* face = card.Get()) face->color = look.card;
    ScaleTo(transform(), Vec3{1, 1, 1}, 0.35f).SetEase(Ease::OutBack);
    if (shown == ResultKind::Win) {
        if (ScreenParticles* burst = confetti.Get()) burst->Emit(90);
        co_return;
    }
    if (shown != ResultKind::Loss || Accessibility::Of(GetEngine()).reducedMotion) co_return;
    // A short, fading side-to-side shake once the pop is done.
    co_await WaitForSeconds(0.35);
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) co_return;
    const float home = rect->anchoredPosition.x;
    const float length = 0.45f;
    for (float t = 0; t < length; t += GetEngine().clock.deltaTime) {
        float fade = 1 - t / length;
        rect->anchoredPosition.x = home + std::sin(t * 40.0f) * 18.0f * fade;
        co_await NextFrame();
    }
    rect->anchoredPosition.x = home;
}

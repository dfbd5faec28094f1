#pragma once

#include <functional>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/effects/screen_particles.h"
#include "platform/core/routine.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

enum class ResultKind { Win, Loss, Draw };

// How a game's result line comes in, on the result line's own object: hidden while the last move
// plays out (a falling piece), then a pop in the result's colours; a win bursts into confetti, a loss
// gives a short shake. The words and when the game ends are the game's own; this is the look only.
class ResultFlourish : public platform::Component {
public:
    struct Look {
        platform::Color text;
        platform::Color card;  // used when a card is given
    };

    std::function<float()> delay;         // seconds before the result shows; none: at once
    std::function<ResultKind()> outcome;  // read when the result shows
    platform::Handle<platform::Text> text;
    platform::Handle<platform::Image> card;  // the face behind the line, tinted with the result; optional
    platform::Handle<platform::ScreenParticles> confetti;
    Look win, loss, draw;

    ResultKind shownKind() const { return shown; }
    bool isShowing() const { return showing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine Reveal();
    const Look& LookOf(ResultKind kind) const;

    platform::Color cardColour;
    bool cardColourKept = false;
    ResultKind shown = ResultKind::Draw;
    bool showing = false;
};

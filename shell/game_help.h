#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class SceneObject;
}

// What a game's help card says, in the game's own words: what to aim for and how to play.
struct GameHelp {
    std::string goal;
    std::string controls;
    // The "?" stands where this extra button of the bar stands (one shown only at times, such as a
    // pause during play) rather than taking a place of its own.
    std::optional<size_t> inPlaceOfExtra;
    // While this holds the "?" is hidden (a round running in real time, which the card would not stop).
    std::function<bool()> hiddenWhile;
};

// A game's short help card behind the top bar's "?": the goal, the controls, "Show me", which brings
// the first-time guide back for the board's next move, and "Got it" (the back key too). Opening and
// closing it changes nothing of the game.
class GameHelpCard : public platform::Component {
public:
    platform::Handle<platform::Button> btnOpen;
    platform::Handle<platform::Button> btnShowMe;
    platform::Handle<platform::Button> btnGotIt;
    platform::Handle<platform::SceneObject> panel;
    platform::Handle<platform::RectTransform> face;

    void Open();
    void Close();
    void ShowMe();

protected:
    void Start() override;
};

// Makes `button` the "?" that opens the help card, and the card over `canvas`, hidden until asked for.
GameHelpCard* BuildGameHelp(platform::SceneObject* canvas, platform::Button* button, const GameHelp& help);

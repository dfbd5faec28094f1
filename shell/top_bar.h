#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/game_help.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

// One button of the top bar, left for its scene to wire (a component's field that takes the button,
// such as a game's btnBackToMain, or a listener owned by what it calls).
struct TopBarButton {
    std::string name;
    platform::SpriteShape icon = platform::SpriteShape::Arrow;
    float iconRotation = 0;  // counter-clockwise degrees; the back arrow turns the up arrow to the left
};

struct TopBarOptions {
    std::string title;
    std::string titleName = "txtTitle";
    std::string homeName = "btnHome";
    // Home goes back to the menu through the scene loader (HomeCallBack); false: the scene wires it.
    bool homeThroughSceneLoader = true;
    std::optional<TopBarButton> back;  // at the left edge
    std::vector<TopBarButton> extras;  // restart, help, skip...: right to left, beside home
    // With nothing open, the back key (Escape) goes home like the home button; a game whose own rule
    // takes the back key sets this false.
    bool backKeyGoesHome = true;
    // A "?" that opens the game's help card (GameHelp), leftmost of the extras unless it says where.
    std::optional<GameHelp> help;
};

struct TopBar {
    platform::SceneObject* bar = nullptr;
    platform::Text* title = nullptr;
    platform::Button* home = nullptr;  // goes to the menu through the scene loader
    platform::Button* back = nullptr;
    std::vector<platform::Button*> extras;  // in the order given
    platform::Button* help = nullptr;       // the "?", when the options ask for help
};

// The bar every game scene shows: the title in the middle, home at the right edge (always), an
// optional back button at the left edge and extra buttons beside home, all round and of one size
// and colour, anchored to the real top edge of the window whatever its shape and as wide as the
// game (the reference canvas width), centred. Build it after any
// full-screen panel of the same canvas so that it stays above them.
//
//   TopBarOptions bar;
//   bar.title = "Four in a Row";
//   bar.back = TopBarButton{"btnBackToMain", SpriteShape::Arrow, 90};
//   bar.extras.push_back({"btnRestart", SpriteShape::Refresh, [] { ... }});
//   TopBar built = BuildTopBar(engine, canvas, bar);
//   menus->btnBackToMain = built.back;
TopBar BuildTopBar(platform::Engine& engine, platform::SceneObject* canvas, const TopBarOptions& options);

// The bar's measures in canvas units, for scenes that place content beneath it.
namespace top_bar {
inline constexpr float height = 230;
inline constexpr float buttonSize = 140;
inline constexpr float edgeInset = 110;   // from the side edge to a button's centre
inline constexpr float buttonGap = 170;   // between the centres of neighbouring buttons
inline constexpr float titleSize = 76;
}  // namespace top_bar

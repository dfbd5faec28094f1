#include "shell/keyboard_grid.h"

#include "shell/game_manager.h"
#include "shell/key_navigation.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

using namespace platform;

bool KeyboardGrid::TakesKeys() {
    // A board whose game is over leaves the keys to its game-over panel.
    if (GameManager* game = GameManager::Instance.Get(GetEngine()); game && game->isGameOver) return false;
    for (auto& button : buttons)
        if (ReachableByTap(GetEngine(), button.Get())) return true;
    return false;
}

bool KeyboardGrid::Owns(const Selectable* control) const {
    for (const auto& button : buttons)
        if (button.Get() == control) return true;
    return false;
}

void KeyboardGrid::Update() {
    Engine& engine = GetEngine();
    if (!ring.TrackInput(engine) || buttons.empty()) return;
    // The keyboard's focus is on a control beside the board (Tab took it there).
    if (KeyNavigation::HoldsKeys(engine)) return ring.Hide();
    const Input& input = engine.input;
    std::vector<SceneObject*> targets;
    for (auto& button : buttons) targets.push_back(button.Get() ? button->gameObject() : nullptr);
    if (focused >= static_cast<int>(targets.size())) focused = 0;

    if (input.GetKeyDown(KeyCode::Left)) focused = NeighbourTowards(targets, focused, -1, 0);
    if (input.GetKeyDown(KeyCode::Right)) focused = NeighbourTowards(targets, focused, 1, 0);
    if (input.GetKeyDown(KeyCode::Up)) focused = NeighbourTowards(targets, focused, 0, 1);
    if (input.GetKeyDown(KeyCode::Down)) focused = NeighbourTowards(targets, focused, 0, -1);
    bool press = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space);
    if (digitsPick)
        for (int digit = 1; digit <= 9 && digit <= static_cast<int>(buttons.size()); ++digit)
            if (input.GetKeyDown(DigitKey(digit))) focused = digit - 1, press = true;

    Button* button = buttons[static_cast<size_t>(focused)].Get();
    SceneObject* target = targets[static_cast<size_t>(focused)];
    // The ring shows where a key would press: not under a panel or a drawer.
    if (ReachableByTap(engine, button)) ring.Show(target);
    else ring.Hide();
    if (press) PressLikeTap(engine, button);
}

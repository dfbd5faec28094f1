#include "paint_maze/tap_to_play.h"

#include "paint_maze/ball.h"
#include "paint_maze/level_complete_time.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "shell/key_navigation.h"

using namespace platform;

void TapToPlay::Play() {
    // A missing ball or clock is skipped, and the overlay still hides.
    if (Ball* ball = Ball::instance.Get(GetEngine())) ball->isGameStarted = true;
    if (auto* clock = GetEngine().FindObjectOfType<LevelCompleteTime>()) clock->startCount = true;
    gameObject()->SetActive(false);
}

void TapToPlay::Update() {
    const Input& input = GetEngine().input;
    // Once the keyboard's focus is on a control of this screen (Levels, Daily maze), Enter is its.
    if (KeyNavigation::HoldsKeys(GetEngine())) return;
    if (input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return)) Play();
}

/*
 * Stops the level clock and the ball by clearing a flag on each. Pause saves both flags first and
 * Resume writes them back, so a clock that was not yet running stays stopped.
 */
#include "paint_maze/play_pause.h"

#include "paint_maze/ball.h"
#include "paint_maze/level_complete_time.h"
#include "platform/core/engine.h"

void PlayPause::Pause() {
    // A second Pause would save the already cleared flags, and Resume would then leave play
    // stopped.
    if (paused) return;
    paused = true;
    auto* clock = GetEngine().FindObjectOfType<LevelCompleteTime>();
    clockWasRunning = clock && clock->startCount;
    if (clock) clock->startCount = false;
    Ball* ball = Ball::instance.Get(GetEngine());
    ballWasStarted = ball && ball->isGameStarted;
    if (ball) ball->isGameStarted = false;
}

void PlayPause::Resume() {
    if (!paused) return;
    paused = false;
    if (auto* clock = GetEngine().FindObjectOfType<LevelCompleteTime>()) clock->startCount = clockWasRunning;
    if (Ball* ball = Ball::instance.Get(GetEngine())) ball->isGameStarted = ballWasStarted;
}

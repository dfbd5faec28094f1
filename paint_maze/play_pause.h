#pragma once

#include "platform/core/component.h"

// Holds play while a panel covers the maze: the level clock stops and the ball reads no swipes;
// both come back as they were.
class PlayPause : public platform::Component {
public:
    void Pause();
    void Resume();

private:
    bool paused = false;
    bool clockWasRunning = false;
    bool ballWasStarted = false;
};

#pragma once

#include "platform/core/engine.h"

namespace Plummet {

// Draws a row of red spikes hanging from a dark red strip across the whole width of the given object,
// filling exactly the box it centres (width x height, the bars' depth): the ceiling's hazard volume is
// that same box, so what kills the ball is what the player sees.
void DrawCeilingSpikes(platform::Engine& engine, platform::SceneObject* ceiling, float width, float height);

}  // namespace Plummet

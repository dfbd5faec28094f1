#pragma once

namespace platform {
class SceneObject;
}

// The statistics button beside the menu's gear and the panel it opens, on the menu's canvas.
void BuildStatisticsPanel(platform::SceneObject* canvas);

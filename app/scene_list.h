#pragma once

namespace platform {
class Engine;
}

// The build's scenes: the menu, then the games of the catalog, each built by its own scene builder.
void RegisterScenes(platform::Engine& engine);

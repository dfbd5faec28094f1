#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace platform {
class Engine;
}

// What a screen reader is told, for the page around the game: a title naming the scene on every load,
// and each new text of the lines that carry turns, results, scores and levels as it comes up. It only
// reads what the scenes show; with no one listening it costs nothing.
class Announcements {
public:
    using Sink = std::function<void(const std::string&)>;

    // Starts listening to the engine's scene loads and frames; both sinks may be empty.
    Announcements(platform::Engine& engine, Sink onTitle, Sink onAnnounce);

    // The title for a scene: the game's name from the catalog, "Pastime" for the menu.
    static std::string TitleOf(const std::string& sceneName);

private:
    void Check();

    platform::Engine& engine;
    Sink onTitle;
    Sink onAnnounce;
    std::vector<std::string> lastTexts;  // each line as last heard; empty while it is hidden
    int framesToCheck = 0;
    platform::Lifetime lifetime;
};

#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {
class SceneObject;
}

// Shared keys, the four-in-a-row board size and difficulty, and two small array helpers.
struct Constant {
    static constexpr int row = 6;
    static constexpr int col = 7;
    // What lasts one launch of the app, not stored: held by the launch's engine.
    struct Launch {
        int difficulty = 10;  // search depth of the four-in-a-row opponent
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }
    static inline const std::string selectedcColor = "SelectedColor";
    static inline const std::string SoundStatus = "SoundStatus";
    static inline const std::string VibrationStatus = "VibrationStatus";

    // Elements source[start] .. source[end - 1]; a negative end counts from the back.
    template <typename T>
    static std::vector<T> Slice(const std::vector<T>& source, int start, int end) {
        if (end < 0) end += static_cast<int>(source.size());
        return std::vector<T>(source.begin() + start, source.begin() + end);
    }

    // Hide / show every object of the list, first to last; absent entries are passed over.
    static void SetActiveFalse(const std::vector<platform::SceneObject*>& objects);
    static void SetActiveTrue(const std::vector<platform::SceneObject*>& objects);
    static void SetActiveFalse(const std::vector<platform::Handle<platform::SceneObject>>& objects);
    static void SetActiveTrue(const std::vector<platform::Handle<platform::SceneObject>>& objects);
};

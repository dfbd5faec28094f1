#pragma once

#include <string>

namespace platform {
class Engine;
}

// The player's accessibility choices, kept in the stored settings under keys of their own that nothing
// else reads: "ReducedMotion", "ColourShapes" and "LargerText", 1 on or 0 off, absent until the player chooses.
namespace access_settings {

inline const std::string ReducedMotion = "ReducedMotion";
inline const std::string ColourShapes = "ColourShapes";
inline const std::string LargerText = "LargerText";

// Puts the stored choices into the engine's Accessibility; where the player has not chosen,
// `systemAsksReducedMotion` (the browser's or the desktop's own wish) decides.
void Load(platform::Engine& engine, bool systemAsksReducedMotion);
// The player's switch: applies at once and is stored.
void SetReducedMotion(platform::Engine& engine, bool on);
void SetColourShapes(platform::Engine& engine, bool on);
void SetLargerText(platform::Engine& engine, bool on);

}  // namespace access_settings

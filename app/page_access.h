#pragma once

#include <memory>

namespace platform {
class Runtime;
}
class Announcements;

// The page's side of accessibility. In the browser: the system's wish for reduced motion
// (prefers-reduced-motion), the document's title naming the scene, and a visually hidden live region
// (aria-live) that screen readers read the game's turns, results, scores and levels from. The desktop
// gives SDL no wish for reduced motion and has no page, so there it asks for nothing.
bool SystemAsksReducedMotion();
std::unique_ptr<Announcements> StartPageAnnouncements(platform::Runtime& runtime);

#pragma once

namespace platform {

class Engine;

// How the player asked the app to move and to be seen: each engine has its own (engine.Extension<Accessibility>()),
// set from the stored choice or the system's wish at start-up and by the player's switch. Effects read
// it as they start, so what is already moving finishes as it began.
struct Accessibility {
    bool reducedMotion = false;
    // Signals told apart by colour alone carry a shape too (the pieces of four in a row).
    bool colourShapes = false;

    static Accessibility& Of(Engine& engine);
    // A decorative fade's length: a fifth of it with reduced motion, so a change still reads as one.
    float FadeSeconds(float seconds) const { return reducedMotion ? seconds * 0.2f : seconds; }
};

}  // namespace platform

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
    // Body and label texts drawn larger, where their rectangles hold them (titles are large already).
    bool largerText = false;

    static Accessibility& Of(Engine& engine);
    // A decorative fade's length: a fifth of it with reduced motion, so a change still reads as one.
    float FadeSeconds(float seconds) const { return reducedMotion ? seconds * 0.2f : seconds; }
    // How much larger a text of this size (canvas units) asks to be drawn: body and label sizes grow by a
    // quarter with larger text; headings, titles and big numbers, from kTitleSize up, keep their size.
    static constexpr float kTitleSize = 60;
    static constexpr float kLargerBy = 1.25f;
    float TextGrowth(float fontSize) const { return largerText && fontSize < kTitleSize ? kLargerBy : 1.0f; }
};

}  // namespace platform

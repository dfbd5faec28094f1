#pragma once

#include "shell/key_focus.h"

// The keyboard play of a game played on the whole screen (the paint maze's rolls, the falling
// ball's steering, read by the game's own parts): it takes the keys while the game's world shows at
// the middle of the screen, that is while no panel, card or tap-to-play screen covers it. The game's
// parts read the arrows themselves, so Tab does not lead away from the game while it plays.
class WholeScreenKeys : public KeyboardPlay {
public:
    bool TakesKeys() override;
    bool SharesTab() const override { return false; }
};

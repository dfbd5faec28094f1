#pragma once

#include <cstdint>

#include "platform/core/component.h"

// Counts each code in the player's statistics: cracked (with its guesses) or failed once the attempts
// run out; a failure that the rewarded attempt turns into a crack counts as a crack.
class CodeTally : public platform::Component {
protected:
    void Update() override;

private:
    int32_t judged = 0;  // guesses seen so far
    bool cracked = false;
    bool failed = false;
};

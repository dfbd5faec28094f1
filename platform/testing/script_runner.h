#pragma once

#include <iosfwd>
#include <string>

#include "platform/testing/scene_driver.h"

namespace platform {

// Plays an input script line by line: wait S, tap NAME, tap-at X Y, swipe X1 Y1 X2 Y2 S, hold-at X Y S,
// key back|left|right|up|down, axis V S, expect-text NAME "TEXT", expect-active NAME, expect-hidden NAME,
// screenshot FILE, quit. Blank lines and lines starting with # are skipped. Positions are canvas units.
class ScriptRunner {
public:
    explicit ScriptRunner(SceneDriver& driver, std::ostream& errors) : driver(driver), errors(errors) {}

    // True when every line ran and every expectation held; a failure names its line and what was found.
    bool Run(std::istream& script, const std::string& scriptName);
    bool RunFile(const std::string& path);

private:
    bool RunLine(const std::string& line, std::string& problem, bool& quit);
    SceneDriver& driver;
    std::ostream& errors;
};

}  // namespace platform

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/testing/scene_driver.h"
#include "platform/testing/script_parser.h"

namespace platform {

// Plays an input script: wait S, tap NAME, tap-at X Y, swipe X1 Y1 X2 Y2 S, hold-at X Y S,
// key back|left|right|up|down|space, axis V S, expect-text NAME "TEXT", expect-active NAME, expect-hidden NAME,
// screenshot FILE, quit. Every line is checked before the first one runs. Positions are canvas units.
class ScriptRunner {
public:
    explicit ScriptRunner(SceneDriver& driver, std::ostream& errors) : driver(driver), errors(errors) {}

    // Reads and checks a script file; false with a one-line message (no trailing newline) otherwise.
    static bool Load(const std::string& path, std::vector<ScriptCommand>* commands, std::string* message);

    // True when every line ran and every expectation held; a failure names its line and what was found.
    bool Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName);
    bool Run(std::istream& script, const std::string& scriptName);

private:
    bool RunCommand(const ScriptCommand& command, std::string& problem);
    SceneDriver& driver;
    std::ostream& errors;
};

}  // namespace platform

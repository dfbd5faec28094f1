#include "platform/testing/script_runner.h"

#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "platform/core/engine.h"

namespace platform {

namespace {
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

bool ReadNumbers(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    return true;
}
}  // namespace

bool ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        errors << "Cannot read the script " << path << "\n";
        return false;
    }
    return Run(in, path);
}

bool ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        std::string problem;
        bool quit = false;
        if (!RunLine(line, problem, quit)) {
            errors << scriptName << ":" << number << ": " << line << ": " << problem << "\n";
            return false;
        }
        if (quit) break;
    }
    return true;
}

bool ScriptRunner::RunLine(const std::string& line, std::string& problem, bool& quit) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    float n[5];
    if (command == "wait") {
        if (!ReadNumbers(in, n, 1) || n[0] < 0) return problem = "expected: wait SECONDS", false;
        driver.Wait(n[0]);
    } else if (command == "tap") {
        std::string name;
        if (!(in >> name)) return problem = "expected: tap NAME", false;
        if (!driver.Tap(name)) return problem = "found no active control named " + name, false;
    } else if (command == "tap-at") {
        if (!ReadNumbers(in, n, 2)) return problem = "expected: tap-at X Y", false;
        driver.TapAt({n[0], n[1]});
    } else if (command == "swipe") {
        if (!ReadNumbers(in, n, 5)) return problem = "expected: swipe X1 Y1 X2 Y2 SECONDS", false;
        driver.Swipe({n[0], n[1]}, {n[2], n[3]}, n[4]);
    } else if (command == "hold-at") {
        if (!ReadNumbers(in, n, 3)) return problem = "expected: hold-at X Y SECONDS", false;
        driver.HoldAt({n[0], n[1]}, n[2]);
    } else if (command == "key") {
        std::string key;
        in >> key;
        if (key == "back") driver.Key(KeyCode::Escape);
        else if (key == "left") driver.Key(KeyCode::Left);
        else if (key == "right") driver.Key(KeyCode::Right);
        else if (key == "up") driver.Key(KeyCode::Up);
        else if (key == "down") driver.Key(KeyCode::Down);
        else if (key == "space") driver.Key(KeyCode::Space);
        else return problem = "expected: key back|left|right|up|down|space", false;
    } else if (command == "axis") {
        if (!ReadNumbers(in, n, 2)) return problem = "expected: axis VALUE SECONDS", false;
        driver.HoldAxis(n[0], n[1]);
    } else if (command == "expect-text") {
        std::string name, expected;
        if (!(in >> name >> std::quoted(expected))) return problem = "expected: expect-text NAME \"TEXT\"", false;
        auto text = driver.TextOf(name);
        if (!text) return problem = "found no active text named " + name, false;
        if (*text != expected) return problem = "found " + Quote(*text), false;
    } else if (command == "expect-active") {
        std::string name;
        if (!(in >> name)) return problem = "expected: expect-active NAME", false;
        if (!driver.Find(name)) return problem = "found no active object named " + name, false;
    } else if (command == "expect-hidden") {
        std::string name;
        if (!(in >> name)) return problem = "expected: expect-hidden NAME", false;
        if (driver.Find(name)) return problem = "found " + name + " active", false;
    } else if (command == "screenshot") {
        std::string file;
        if (!(in >> file)) return problem = "expected: screenshot FILE", false;
        if (!driver.Screenshot(file)) return problem = "could not write " + file, false;
    } else if (command == "quit") {
        quit = true;
    } else {
        return problem = "unknown command " + Quote(command), false;
    }
    return true;
}

}  // namespace platform

/*
 * Turns script text into calls on the scene driver and reports the first failure as one line. Text
 * from a file or stream is read whole and parsed before anything is played, so a bad last line
 * prevents the first from running. Parsed commands then run in order through RunCommand, which
 * fills in a problem text when it fails; Run adds the script name, line number and source to it.
 * Load hands its message back to the caller, while Run writes to the errors stream.
 */
#include "platform/testing/script_runner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {
using Kind = ScriptCommand::Kind;

std::string Quote(const std::string& s) { return std::string(1, '"').append(ShortForMessage(s, 200)).append(1, '"'); }

// Builds the start of a message, for example "t.script:3: wait 0,5: ", to which the caller appends
// the problem.
std::string Where(const std::string& scriptName, int line, const std::string& source) {
    return scriptName + ":" + std::to_string(line) + ": " + ShortForMessage(source, 120) + ": ";
}
}  // namespace

bool ScriptRunner::Load(const std::string& path, std::vector<ScriptCommand>* commands, std::string* message) {
    // The error_code overload reports failure without throwing; a missing path then counts as no
    // directory and is reported by the failed open below.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        *message = "Cannot read the script " + path + ": it is a directory";
        return false;
    }
    // Binary mode passes the bytes on as stored, so line endings are left to the parser on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *message = "Cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        *message = "Cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    ScriptProblem problem;
    if (!ParseScript(buffer.str(), commands, &problem)) {
        *message = Where(path, problem.line, problem.source) + problem.problem;
        return false;
    }
    return true;
}

bool ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    std::stringstream buffer;
    buffer << script.rdbuf();
    std::vector<ScriptCommand> commands;
    ScriptProblem problem;
    if (!ParseScript(buffer.str(), &commands, &problem)) {
        errors << Where(scriptName, problem.line, problem.source) << problem.problem << "\n";
        return false;
    }
    return Run(commands, scriptName);
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, const std::string& scriptName) {
    for (const ScriptCommand& command : commands) {
        // Quit ends the script as a success, and the commands after it are checked by the parser
        // but not played.
        if (command.kind == Kind::Quit) break;
        std::string problem;
        bool ok = RunCommand(command, problem);
        // Asked after each command, the last included, so a stop during the final wait still fails
        // the script. A command that failed by itself keeps its own problem text.
        if (ok && driver.Stopped()) ok = false, problem = "stopped before the script ended";
        if (!ok) {
            errors << Where(scriptName, command.line, command.source) << problem << "\n";
            return false;
        }
    }
    return true;
}

// The failing returns use the comma operator: the problem is assigned first, then false is
// returned.
bool ScriptRunner::RunCommand(const ScriptCommand& c, std::string& problem) {
    const float* n = c.numbers;
    switch (c.kind) {
        case Kind::Wait: driver.Wait(n[0]); break;
        case Kind::Tap:
            if (!driver.Tap(c.name)) return problem = "found no active control named " + ShortForMessage(c.name), false;
            break;
        case Kind::TapAt: driver.TapAt({n[0], n[1]}); break;
        // For "swipe 1 2 3 4 .25" the drag goes from (1, 2) to (3, 4) in 0.25 seconds.
        case Kind::Swipe: driver.Swipe({n[0], n[1]}, {n[2], n[3]}, n[4]); break;
        case Kind::HoldAt: driver.HoldAt({n[0], n[1]}, n[2]); break;
        case Kind::Key: driver.Key(c.key); break;
        case Kind::Axis: driver.HoldAxis(n[0], n[1]); break;
        case Kind::ExpectText: {
            auto text = driver.TextOf(c.name);
            // A missing text and a differing one get separate messages. The comparison is exact,
            // so case and blanks count.
            if (!text) return problem = "found no active text named " + ShortForMessage(c.name), false;
            if (*text != c.text) return problem = "found " + Quote(*text), false;
            break;
        }
        case Kind::ExpectActive:
            if (!driver.Find(c.name)) return problem = "found no active object named " + ShortForMessage(c.name), false;
            break;
        case Kind::ExpectHidden:
            if (driver.Find(c.name)) return problem = "found " + ShortForMessage(c.name) + " active", false;
            break;
        case Kind::Screenshot:
            if (!driver.Screenshot(c.name)) return problem = "could not write " + ShortForMessage(c.name), false;
            break;
        // Run stops at Quit before calling here; the case keeps the switch complete.
        case Kind::Quit: break;
    }
    return true;
}

}  // namespace platform

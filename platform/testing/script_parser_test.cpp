/*
 * Checks script parsing, its messages and how a runner acts on them. The ScriptParser tests need
 * just text: good scripts go through Parse, which fails the test on a problem, and bad ones call
 * ParseScript directly to look at the reported line and wording. The ScriptRun tests share a
 * fixture with a driver on an empty scene and compare frame counts and error output, and
 * ScriptLoad covers paths that cannot be read.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.h"
#include "platform/testing/script_parser.h"
#include "platform/testing/script_runner.h"

using namespace platform;
using Kind = ScriptCommand::Kind;

namespace {

std::vector<ScriptCommand> Parse(const std::string& text) {
    std::vector<ScriptCommand> commands;
    ScriptProblem problem;
    // A non-fatal check: on a problem the test is marked failed, yet the commands read so far are
    // returned, which is why callers assert the size before indexing.
    EXPECT_TRUE(ParseScript(text, &commands, &problem)) << problem.line << ": " << problem.problem;
    return commands;
}

TEST(ScriptParser, ReadsEveryCommandWithItsNumbersAndNames) {
    // Twelve lines give ten commands. The sample also carries a byte-order mark, a CRLF end, a
    // number without a leading zero and a trailing tab.
    auto c = Parse("\xEF\xBB\xBFwait 1.5\r\n"
                   "  # a comment\n"
                   "\n"
                   "tap btnPlay\n"
                   "tap-at 540 -20\n"
                   "swipe 1 2 3 4 .25\n"
                   "hold-at 10 20 3\n"
                   "key right\n"
                   "axis -1 0.5\n"
                   "expect-text txtWinner \"YOU \\\"WIN\\\"\"\n"
                   "expect-text txtState On\n"
                   "expect-active A\t\n");
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].numbers[0], 1.5f);
    EXPECT_EQ(c[0].line, 1);
    EXPECT_EQ(c[1].name, "btnPlay");
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].numbers[1], -20.0f);
    EXPECT_EQ(c[3].numbers[4], 0.25f);
    EXPECT_EQ(c[4].numbers[2], 3.0f);
    EXPECT_EQ(c[5].key, KeyCode::Right);
    EXPECT_EQ(c[6].numbers[0], -1.0f);
    EXPECT_EQ(c[7].text, "YOU \"WIN\"");
    EXPECT_EQ(c[8].text, "On");
    EXPECT_EQ(c[9].kind, Kind::ExpectActive);
    EXPECT_EQ(c[9].name, "A");
}

// Each of these was once accepted and ran something other than what was written.
TEST(ScriptParser, RejectsWhatItCannotRunAsWritten) {
    struct Case {
        const char* line;
        // Only a part of the message, looked up with find, so a case can name just the words that
        // matter to it.
        const char* problem;
    };
    const Case cases[] = {
        {"wait 0.1 banana", "unexpected \"banana\""},
        {"wait 1,5", "\"1,5\" is not a number"},
        {"wait 0x10", "\"0x10\" is not a number"},
        {"wait inf", "\"inf\" is not a number"},
        {"wait nan", "\"nan\" is not a number"},
        {"wait 1e2", "\"1e2\" is not a number"},
        {"wait +1", "\"+1\" is not a number"},
        {"wait 40000000", "seconds must be from 0 to 600, not 40000000"},
        {"wait -1", "seconds must be from 0 to 600"},
        {"wait .", "\".\" is not a number"},
        {"wait", "expected: wait SECONDS"},
        {"swipe 0 0 10 10 1000000000", "seconds must be from 0 to 600"},
        {"swipe 0 0 10 10 -0.5", "seconds must be from 0 to 600"},
        {"hold-at 5 5 -1", "seconds must be from 0 to 600"},
        {"axis 1 -2", "seconds must be from 0 to 600"},
        {"axis 3 1", "the axis runs from -1 to 1"},
        {"tap-at 1000000000000000000000000000000 0", "a position must lie within"},
        {"tap-at 5", "expected: tap-at X Y"},
        {"tap a b", "unexpected \"b\""},
        {"key sideways", "expected: key back|left|right|up|down|space|enter|tab|shift-tab|0..9"},
        {"key 10", "expected: key"},
        {"key Enter", "expected: key"},
        {"quit now", "unexpected \"now\""},
        {"expect-text t \"open", "no closing quote"},
        {"expect-text t \"a\"b", "no closing quote, or something is glued"},
        {"expect-text t", "expected: expect-text NAME \"TEXT\""},
        {"wiat 1", "unknown command \"wiat\""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> commands;
        ScriptProblem problem;
        // A good line goes first, so the reported line must be 2 and a parser that always said 1
        // would fail.
        EXPECT_FALSE(ParseScript(std::string("wait 1\n") + c.line + "\n", &commands, &problem)) << c.line;
        EXPECT_EQ(problem.line, 2) << c.line;
        EXPECT_NE(problem.problem.find(c.problem), std::string::npos) << c.line << " gave: " << problem.problem;
    }
}

TEST(ScriptParser, AHugeOrBinaryLineGivesAShortMessage) {
    std::vector<ScriptCommand> commands;
    ScriptProblem problem;
    std::string name(100000, 'x');
    ASSERT_FALSE(ParseScript("tap-at " + name + " 1", &commands, &problem));
    // The source is cut to 120 bytes and the quoted word to 40, each plus dots, so the total stays
    // near 184 however long the line is.
    EXPECT_LT(problem.source.size() + problem.problem.size(), 300u);
    // The length 8 is given because the text holds a zero byte, at which a plain C string would
    // end.
    ASSERT_FALSE(ParseScript(std::string("wa\0it\x1b 1", 8), &commands, &problem));
    EXPECT_EQ(problem.problem, "unknown command \"wa?it?\"");
    // Bytes that are no UTF-8 are not echoed; whole characters are.
    ASSERT_FALSE(ParseScript("\xFF\xFEw\xC3\xA4it\xE2\x82 1", &commands, &problem));
    // The first two bytes cannot start a character and become one '?' each. 0xE2 announces three
    // bytes, but the word ends after two, so these also turn into '?' one by one.
    EXPECT_EQ(problem.problem, "unknown command \"??w\xC3\xA4it??\"");
}

TEST(ScriptParser, KeyNamesReachEveryKeyTheGamesRead) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"back", KeyCode::Escape}, {"enter", KeyCode::Return}, {"space", KeyCode::Space}, {"tab", KeyCode::Tab}, {"shift-tab", KeyCode::ShiftTab},
        {"0", KeyCode::Digit0},    {"1", KeyCode::Digit1},     {"9", KeyCode::Digit9},
    };
    for (const auto& [name, key] : cases) {
        auto c = Parse(std::string("key ") + name);
        ASSERT_EQ(c.size(), 1u) << name;
        EXPECT_EQ(c[0].key, key) << name;
    }
}

TEST(ScriptParser, FormattedCommandsParseBackToThemselves) {
    auto commands = Parse("wait 0.1\nswipe 0.00001 -3.25 1079.5 1920 0.3\nexpect-text t \"a \\\\ \\\" b\"\nkey back\n"
                          "screenshot out.png\naxis 0.333333343 1\nkey space\nkey down\nkey enter\nkey 7\n");
    for (const ScriptCommand& c : commands) {
        auto again = Parse(FormatScriptCommand(c));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_TRUE(again[0] == c) << FormatScriptCommand(c);
    }
}

struct ScriptRun : ::testing::Test {
    // The order of these members matters: the runner is built from the driver and the error
    // stream, so both must be declared before it.
    SceneDriver driver{[](Engine& engine) { engine.scenes.AddScene("Empty", [](Engine&) {}); }};
    std::ostringstream errors;
    ScriptRunner runner{driver, errors};
    void SetUp() override { driver.LoadScene(0); }
    int Frames() { return driver.GetEngine().clock.frameCount; }
};

TEST_F(ScriptRun, ATypoAtTheEndStopsTheScriptBeforeItsFirstLine) {
    std::istringstream script("wait 1\ntap-at 10 10\nwait 0,5\n");
    EXPECT_FALSE(runner.Run(script, "t.script"));
    EXPECT_EQ(Frames(), 0);
    EXPECT_EQ(errors.str(), "t.script:3: wait 0,5: \"0,5\" is not a number\n");
}

TEST_F(ScriptRun, AStopEndsALongWaitAtOnce) {
    int checks = 0;
    // The condition turns true at the fourth time of asking. It is asked before every frame, so at
    // most three frames can run, where the full wait would take 500 * 60 = 30000.
    driver.StopWhen([&] { return ++checks > 3; });
    std::istringstream script("wait 500\nwait 1\n");
    EXPECT_FALSE(runner.Run(script, "t.script"));
    // An upper bound and not an exact count, since a check uses up one of the three whether or not
    // a frame follows it.
    EXPECT_LE(Frames(), 3);
    EXPECT_EQ(errors.str(), "t.script:1: wait 500: stopped before the script ended\n");
}

TEST(ScriptLoad, ADirectoryOrAMissingFileIsOneClearLine) {
    std::vector<ScriptCommand> commands;
    std::string message;
    EXPECT_FALSE(ScriptRunner::Load(::testing::TempDir(), &commands, &message));
    EXPECT_NE(message.find("Cannot read the script " + ::testing::TempDir() + ": it is a directory"), std::string::npos);
    EXPECT_FALSE(ScriptRunner::Load("/no/such/file.script", &commands, &message));
    // The ending is the system's own text for a missing file, so this line expects the wording of
    // a POSIX system.
    EXPECT_EQ(message, "Cannot read the script /no/such/file.script: No such file or directory");
}

}  // namespace

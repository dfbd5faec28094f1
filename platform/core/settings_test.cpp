/*
 * Exercises Settings on real files in a temporary folder and checks the values it returns, the
 * files it leaves and the lines it logs. The fixture empties the folder and points the log sink at
 * `logged`; a test then prepares files, builds a Settings on the folder, changes and saves values,
 * and reads the result back through ReadFile, Json or a second Settings. Many tests compare the
 * exact number of logged lines, so one extra log line in Settings can fail them. The permission
 * tests run their body in LoggedWithoutRoot, and the last test forks two processes that save at
 * the same time. The merge rules are also checked on texts alone, with no folder involved.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/json_reader.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
JsonValue Json(const std::string& text) { return ReadJson(text, 64).value; }

// The folder's name includes the test's own name, so two tests of this fixture do not see each
// other's files.
struct SettingsFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("pastime-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> logged;
    void SetUp() override {
        // Clears what an earlier run may have left when it ended before TearDown; a leftover
        // settings.json or ".corrupt" file would change the results.
        fs::remove_all(dir);
        Log::SetSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    void WriteFile(const std::string& text, const std::string& name = "settings.json") {
        fs::create_directories(dir);
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // Settings reads it.
        std::ofstream(dir / name) << text;
    }
    // A missing file gives an empty text rather than a failure, so where absence matters the tests
    // ask fs::exists as well.
    std::string ReadFile(const std::string& name = "settings.json") {
        std::ifstream in(dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every write fails while the settings file is a link into a folder that is not there.
    void BreakWrites() {
        fs::create_directories(dir);
        // create_symlink throws when the name is taken, so this has to run before the first
        // successful save. Tests also build their Settings first, so that loading finds no file
        // instead of the dangling link.
        fs::create_symlink(dir / "gone" / "settings.json", dir / "settings.json");
    }
    // fs::remove deletes the link itself and does not follow it.
    void MendWrites() { fs::remove(dir / "settings.json"); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// Runs body as a user without root's power to read and write past file permissions (as a player's
// account is) and gives back the lines it logged; run directly when the tests are not root.
std::vector<std::string> LoggedWithoutRoot(const std::function<void()>& body) {
    std::vector<std::string> lines;
    Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    if (::geteuid() != 0) {
        body();
        Log::SetSink(nullptr);
        return lines;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {"pipe failed"};
    // Giving up root cannot be undone within a process, so a child does it and the test process
    // keeps its rights. The child works on a copy of memory: what the sink adds to `lines` there
    // has to come back through the pipe.
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The group goes first, because once the user is no longer root the process may not change
        // its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        // A failed expectation in here would be recorded only in the child and lost with it, so
        // bodies just act and the caller checks the files and the returned lines afterwards.
        body();
        for (const std::string& line : lines) {
            // The newline is what the parent splits on, so a logged message that held a newline
            // itself would come back as two lines.
            std::string out = line + "\n";
            if (::write(pipeEnds[1], out.data(), out.size()) < 0) ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[512];
    // Reading ends when no write end is open any more, which is why the parent closes its own copy
    // first; otherwise it would wait for ever. It reads before waitpid because a child that fills
    // the pipe blocks until someone empties it.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    Log::SetSink(nullptr);
    // Any exit code but 0 (3 for rights not dropped, 4 for a failed write) and death by a signal
    // give this one line, which contains none of the messages the callers look for.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"child failed"};
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(SettingsFixture, AbsentKeysGiveTheNamedDefault) {
    Settings s(dir / "nested" / "deeper");
    EXPECT_EQ(s.GetInt("SoundStatus", 1), 1);
    EXPECT_EQ(s.GetString("SelectedColor", "none"), "none");
    // Both missing levels are created by the constructor, before anything is saved.
    EXPECT_TRUE(fs::is_directory(dir / "nested" / "deeper"));
}

TEST_F(SettingsFixture, ValuesSurviveARestart) {
    {
        Settings s(dir);
        s.SetInt("BestScore", 2147483647);
        s.SetInt("level", -3);
        s.SetString("SelectedColor", "00FF00");
        ASSERT_TRUE(s.Save());
    }
    Settings again(dir);
    EXPECT_EQ(again.GetInt("BestScore"), 2147483647);
    EXPECT_EQ(again.GetInt("level"), -3);
    EXPECT_EQ(again.GetString("SelectedColor"), "00FF00");
    EXPECT_EQ(again.GetInt("SelectedColor", 9), 9);  // a text is not an integer
    // Loading values does not count as a change, so a fresh Settings has nothing to save.
    EXPECT_FALSE(again.IsDirty());
}

TEST_F(SettingsFixture, CorruptFileIsSetAsideWithOneLine) {
    WriteFile("{\"SoundStatus\": 0,,,");
    Settings s(dir);
    EXPECT_EQ(s.GetInt("SoundStatus", 1), 1);
    EXPECT_TRUE(fs::exists(dir / "settings.json.corrupt"));
    EXPECT_FALSE(fs::exists(dir / "settings.json"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("unreadable"), std::string::npos);
}

TEST_F(SettingsFixture, OnlyThirtyTwoBitWholeNumbersAreIntegers) {
    // The edges of the 32-bit range: "g" and "h" are the largest and smallest values that fit, "i"
    // is one too many. "f" would turn into -1 if it were merely cut to 32 bits, so getting 42
    // shows that the range is checked.
    WriteFile(R"({"a": [1,2], "b": 1.5, "c": 99999999999, "d": 7, "e": 18446744073709551615, "f": 4294967295,
                 "g": 2147483647, "h": -2147483648, "i": 2147483648})");
    Settings s(dir);
    for (const char* key : {"a", "b", "c", "e", "f", "i"}) EXPECT_EQ(s.GetInt(key, 42), 42) << key;
    EXPECT_EQ(s.GetInt("d", 42), 7);
    EXPECT_EQ(s.GetInt("g"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(s.GetInt("h"), -2147483647 - 1);
}

TEST_F(SettingsFixture, ValuesOfOtherKindsStayInTheFileWithALineEach) {
    const JsonValue foreign = Json(
        R"({"list": [1, {"x": 2}], "ratio": 1.5, "big": 99999999999, "huge": 18446744073709551615,
            "nested": {"deep": [true]}, "flag": true, "nothing": null})");
    // `foreign` stays as it is for the comparisons below; the copy also gets two entries of the
    // kinds Settings uses, which must not be logged.
    JsonValue stored = foreign;
    stored["level"] = 3;
    stored["ratioSoon"] = "text";
    WriteFile(JsonText(stored, false));
    {
        Settings s(dir);
        s.SetInt("level", 4);
        s.SetInt("flag", 1);  // one of ours now: the stored kind gives way
        ASSERT_TRUE(s.Save());
    }
    // Seven foreign entries make seven lines. The count is taken after Save, so it also shows that
    // saving does not report them a second time.
    EXPECT_EQ(logged.size(), foreign.Size());
    for (auto& [key, value] : foreign.GetMembers()) EXPECT_TRUE(Logged("\"" + key + "\"")) << key;
    JsonValue saved = Json(ReadFile());
    for (auto& [key, value] : foreign.GetMembers())
        if (key != "flag") {
            // Compares parsed values, so spacing and key order in the saved file may differ from
            // the original.
            EXPECT_EQ(saved[key], value) << key;
        }
    EXPECT_EQ(saved["flag"], 1);
    EXPECT_EQ(saved["level"], 4);
    EXPECT_EQ(saved["ratioSoon"], "text");
}

TEST_F(SettingsFixture, EachCorruptFileIsKeptUnderItsOwnName) {
    // Three ways to be corrupt: broken syntax, valid JSON whose top level is a list instead of an
    // object, and bytes that are not UTF-8. Each round can write settings.json anew because the
    // round before moved it away.
    for (const char* text : {"{oops", "[1, 2]", "\xFF\xFE"}) {
        WriteFile(text);
        Settings s(dir);
        EXPECT_EQ(s.GetInt("level", 1), 1);
    }
    EXPECT_EQ(ReadFile("settings.json.corrupt"), "{oops");
    EXPECT_EQ(ReadFile("settings.json.corrupt.1"), "[1, 2]");
    EXPECT_EQ(ReadFile("settings.json.corrupt.2"), "\xFF\xFE");
    EXPECT_TRUE(Logged("moved it to " + (dir / "settings.json.corrupt.2").string()));
}

// A file whose nesting, its own object included, is `levels` deep: lists inside an unused key.
std::string Nested(int levels) {
    // The outer object is level one, so Nested(3) ends in "later": [[]], two lists inside the
    // object.
    return "{\"level\": 5, \"later\": " + std::string(static_cast<size_t>(levels - 1), '[') +
           std::string(static_cast<size_t>(levels - 1), ']') + "}";
}

TEST_F(SettingsFixture, NestingUpToTheLimitIsKeptAndDeeperIsSetAside) {
    struct Case {
        int levels;
        bool kept;
    };
    // The limit itself, one past it, and a depth at which unbounded recursion could exhaust the
    // stack.
    for (const Case c : {Case{Settings::kMaxNesting, true}, Case{Settings::kMaxNesting + 1, false}, Case{100000, false}}) {
        SCOPED_TRACE(c.levels);
        fs::remove_all(dir);
        logged.clear();
        const std::string text = Nested(c.levels);
        WriteFile(text);
        {
            Settings s(dir);
            EXPECT_EQ(s.GetInt("level", 1), c.kept ? 5 : 1);
            // Save writes only after a change, so this makes the kept file go through a full
            // rewrite, deep value included.
            s.SetInt("sound", 0);
            ASSERT_TRUE(s.Save());
        }
        // One line either way, for different reasons: a kept file reports "later" as a value of
        // another kind, a deeper one reports that it was set aside.
        ASSERT_EQ(logged.size(), 1u);
        if (c.kept) {
            EXPECT_EQ(Json(ReadFile())["later"], Json(text)["later"]);
            EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
        } else {
            EXPECT_EQ(ReadFile("settings.json.corrupt"), text);
            EXPECT_TRUE(Logged("more than " + std::to_string(Settings::kMaxNesting) + " deep")) << logged[0];
            EXPECT_TRUE(Logged("moved it to"));
        }
    }
}

// With every set-aside name but the last taken the corrupt file goes to the last one; with every one
// taken it stays where it is and nothing is saved over it.
TEST_F(SettingsFixture, ACorruptFileTakesTheLastFreeSetAsideNameOrTurnsSavingOff) {
    // The plain ".corrupt" name counts as one of the kMaxSetAside names, so the numbers end at
    // kMaxSetAside - 1.
    const std::string last = "settings.json.corrupt." + std::to_string(Settings::kMaxSetAside - 1);
    WriteFile("earlier", "settings.json.corrupt");
    // Stops one short of `last`, leaving exactly that name free for the first corrupt file.
    for (int n = 1; n < Settings::kMaxSetAside - 1; ++n) WriteFile("earlier", "settings.json.corrupt." + std::to_string(n));
    WriteFile("{broken");
    {
        Settings s(dir);
        EXPECT_EQ(ReadFile(last), "{broken");
        EXPECT_TRUE(Logged("moved it to " + (dir / last).string()));
    }

    logged.clear();
    WriteFile("{broken again");
    Settings s(dir);
    EXPECT_EQ(s.GetInt("level", 1), 1);
    s.SetInt("level", 2);
    // With saving turned off for the run, Save has nothing to do and reports success; false is for
    // a write that was tried and failed.
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(ReadFile(), "{broken again") << "the player's file is never overwritten";
    EXPECT_EQ(ReadFile(last), "{broken");
    EXPECT_FALSE(fs::exists(dir / ("settings.json.corrupt." + std::to_string(Settings::kMaxSetAside))));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Logged("could not be moved aside")) << logged[0];
    EXPECT_TRUE(Logged("will not be saved this run")) << logged[0];
}

TEST_F(SettingsFixture, AFolderWhereTheFileBelongsIsMovedAsideAndSavingGoesOn) {
    fs::create_directories(dir / "settings.json" / "inside");
    Settings s(dir);
    s.SetInt("level", 2);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(fs::is_directory(dir / "settings.json.corrupt" / "inside"));
    // Reads through a second Settings to show that the value reached the disk and not just the
    // memory of `s`.
    EXPECT_EQ(Settings(dir).GetInt("level"), 2);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Logged("it is a folder")) << logged[0];
}

TEST_F(SettingsFixture, AFileThatIsNoPlainFileIsLeftAloneAndNothingIsSaved) {
    fs::create_directories(dir);
    // Opening a pipe for reading waits until a writer appears, so Settings has to look at the
    // file's kind before opening it. If that order were lost, this test would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo((dir / "settings.json").c_str(), 0644), 0);
    Settings s(dir);
    s.SetInt("level", 2);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(fs::is_fifo(dir / "settings.json"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Logged("not be saved this run"));
}

TEST_F(SettingsFixture, AFileLargerThanTheBoundIsSetAsideUnread) {
    fs::create_directories(dir);
    // The text is valid JSON and the padding alone reaches the bound, so size is the only reason
    // to refuse it. Had it been read, level would be 7.
    const std::string text = "{\"level\": 7, \"pad\": \"" + std::string(Settings::kMaxFileBytes, 'x') + "\"}";
    std::ofstream(dir / "settings.json") << text;
    Settings s(dir);
    EXPECT_EQ(s.GetInt("level", 1), 1);
    EXPECT_EQ(fs::file_size(dir / "settings.json.corrupt"), text.size());
    EXPECT_TRUE(Logged("larger than"));
}

TEST_F(SettingsFixture, AFileWithoutReadPermissionIsLeftAlone) {
    WriteFile("{\"level\": 6}");
    // Opened to everyone so that the child, which may run as another user, can still create files
    // here.
    fs::permissions(dir, fs::perms::all);  // only the file keeps the child out
    fs::permissions(dir / "settings.json", fs::perms::owner_write);
    auto lines = LoggedWithoutRoot([&] {
        Settings s(dir);
        // An unread file gives the default 1 and so 11 in memory, while a file that had been read
        // would give 16. Neither may replace the 6 on disk.
        s.SetInt("level", s.GetInt("level", 1) + 10);
        s.Save();
    });
    // ReadFile needs the permission back when the tests do not run as root.
    fs::permissions(dir / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(), "{\"level\": 6}");
    EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Cannot read the settings file"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Permission denied"), std::string::npos) << lines[0];
}

TEST_F(SettingsFixture, ACorruptFileThatCannotBeMovedIsNotClaimedMoved) {
    WriteFile("{broken");
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Renaming a file needs write permission on its folder, not on the file, so this blocks the
    // move while the folder can still be entered and listed.
    fs::permissions(dir, readOnly);
    auto lines = LoggedWithoutRoot([&] {
        Settings s(dir);
        s.SetInt("level", 1);
        s.Save();
    });
    // Restored before the checks so that TearDown can delete the folder even when one of them
    // fails.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(), "{broken");
    EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
    EXPECT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("moved it"), std::string::npos) << line;
    EXPECT_TRUE(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("could not be moved aside") != std::string::npos;
    }) == 1);
}

TEST_F(SettingsFixture, AnUnusableDataDirectorySaysOnceThatNothingIsSaved) {
    WriteFile("not a directory", "plain");
    // "plain" is a regular file, so no directory can be created beneath it.
    Settings s(dir / "plain" / "pastime");
    s.SetInt("level", 3);
    EXPECT_TRUE(s.Save());
    s.SetInt("level", 4);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(s.GetInt("level"), 4);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Logged("Settings will not be saved this run: cannot use the data directory"));
}

TEST_F(SettingsFixture, AnInterruptedWriteLeavesTheOldFileWhole) {
    {
        Settings s(dir);
        s.SetInt("level", 4);
        ASSERT_TRUE(s.Save());
    }
    // A crash after writing the temporary file and before the rename.
    std::ofstream(dir / "settings.json.tmp") << "{\"level\": 9";
    // The cut-off text sits only under the temporary name, so loading takes level 4 from the
    // intact file; reading the temporary would have given a parse error and a log line.
    Settings again(dir);
    EXPECT_EQ(again.GetInt("level"), 4);
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));  // the stale temporary is cleaned up
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsFixture, FailedWriteKeepsTheValueAndRetries) {
    Settings s(dir);
    s.SetInt("level", 5);
    BreakWrites();
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.IsDirty());
    EXPECT_EQ(s.GetInt("level"), 5);
    MendWrites();
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(Settings(dir).GetInt("level"), 5);
    // The one line belongs to the failed save; the successful retry and the reload add nothing.
    EXPECT_EQ(logged.size(), 1u);
}

// A write that fails (here the file's folder is gone; on a full disk every write fails) is not
// tried again every frame: only after the next change, or once kRetrySeconds have passed.
TEST_F(SettingsFixture, AfterAFailedWriteTheFrameSaveWaitsForAChangeOrTheRetryTime) {
    // `change` is applied just before the save at `retryAt`, the moment at which that save must go
    // through.
    struct Case {
        const char* name;
        std::function<void(Settings&)> change;
        double retryAt;
    };
    const Case cases[] = {
        {"time passes", [](Settings&) {}, Settings::kRetrySeconds},
        {"a new value", [](Settings& s) { s.SetInt("level", 6); }, 0.5},
        {"a deleted key", [](Settings& s) { s.DeleteKey("sound"); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        Settings s(dir);
        s.SetInt("level", 5);
        s.SetInt("sound", 0);
        BreakWrites();
        EXPECT_FALSE(s.SaveWhenDue(0));
        // Mended before the waiting starts, so a try made too early would succeed and show up as a
        // true result and a file on disk.
        MendWrites();  // the disk has room again
        // Calls SaveWhenDue at 60 frames a second. The loop ends a little before kRetrySeconds
        // because the summed steps are rounded and must not land on the due time itself.
        for (double now = 1.0 / 60; now < Settings::kRetrySeconds - 0.01; now += 1.0 / 60) {
            if (now >= c.retryAt) break;
            ASSERT_FALSE(s.SaveWhenDue(now)) << now << " s: not tried before it is due";
        }
        EXPECT_FALSE(fs::exists(dir / "settings.json"));
        c.change(s);
        // In the first case this is exactly kRetrySeconds after the failure at 0, so the due
        // moment itself already counts. In the others 0.5 s is far too early by the clock, and
        // only the change lets the save through.
        EXPECT_TRUE(s.SaveWhenDue(c.retryAt));
        EXPECT_TRUE(fs::exists(dir / "settings.json"));
        EXPECT_FALSE(s.IsDirty());
    }
}

}  // namespace

namespace {

TEST_F(SettingsFixture, AFolderAtTheTemporaryPathIsMovedAsideOnceAndSavesGoOn) {
    fs::create_directories(dir / "settings.json.tmp" / "inside");
    Settings s(dir);
    // Three saves but one log line: the first moves the folder away and the later ones find the
    // path free.
    for (int level = 1; level <= 3; ++level) {
        s.SetInt("level", level);
        EXPECT_TRUE(s.Save()) << level;
    }
    EXPECT_EQ(Settings(dir).GetInt("level"), 3);
    EXPECT_TRUE(fs::is_directory(dir / "settings.json.tmp.corrupt" / "inside"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(Logged("in the way of saving")) << logged[0];
}

TEST_F(SettingsFixture, ASymlinkedFileIsWrittenAtItsTarget) {
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "kept.json") << "{\"level\": 4}";
    // A relative link is resolved from the folder the link is in, not from the working directory.
    fs::create_symlink(fs::path("elsewhere") / "kept.json", dir / "settings.json");
    Settings s(dir);
    EXPECT_EQ(s.GetInt("level"), 4);
    s.SetInt("level", 5);
    ASSERT_TRUE(s.Save());
    // Renaming a new file over the link's own name would replace the link with a plain file and
    // leave the target at level 4.
    EXPECT_TRUE(fs::is_symlink(dir / "settings.json"));
    EXPECT_EQ(Settings(dir / "elsewhere").GetInt("level"), 0);  // no settings.json there: the link's name is ours
    EXPECT_EQ(Json(ReadFile("elsewhere/kept.json"))["level"], 5);
    EXPECT_TRUE(logged.empty());
}

// Two copies of the app on one folder: each save re-reads the file and merges what the other wrote.
TEST_F(SettingsFixture, TwoCopiesMergeInsteadOfRollingBack) {
    struct Step {
        char copy;  // 'a' or 'b'
        std::function<void(Settings&)> change;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Holds whole numbers only, so the changed text is checked separately after the loop.
        std::map<std::string, int> expected;  // -1: the key is gone
    };
    auto set = [](const char* key, int value) { return [=](Settings& s) { s.SetInt(key, value); }; };
    const Case cases[] = {
        {"a level raised here and a switch there both stay",
         {{'a', set("level", 15)}, {'b', set("SoundStatus", 0)}},
         {{"level", 15}, {"SoundStatus", 0}}},
        {"a level only goes up", {{'a', set("level", 15)}, {'b', set("level", 12)}}, {{"level", 15}}},
        {"a best score only goes up", {{'b', set("BestScore", 900)}, {'a', set("BestScore", 700)}}, {{"BestScore", 900}}},
        {"a choice takes the latest change", {{'a', set("SelectedColor", 3)}, {'b', set("SelectedColor", 2)}}, {{"SelectedColor", 2}}},
        {"a key deleted there stays deleted", {{'a', [](Settings& s) { s.DeleteKey("name"); }}, {'b', set("level", 11)}},
         {{"name", -1}, {"level", 11}}},
        {"a text changed there is kept", {{'a', [](Settings& s) { s.SetString("name", "Ada"); }}, {'b', set("level", 11)}},
         {{"level", 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        WriteFile("{\"level\": 10, \"SoundStatus\": 1, \"BestScore\": 500, \"name\": \"Bo\"}");
        // Both copies read the file before either changes it, so both start from level 10. In "a
        // level only goes up", a saves 15, then b, still knowing 10, sets 12; its save finds 15 in
        // the file and keeps it.
        Settings a(dir), b(dir);
        for (Settings* s : {&a, &b}) {
            // Rules belong to the object and are not stored in the file, so each copy has to be
            // given them.
            s->SetMergeRule("level", Settings::MergeRule::Highest);
            s->SetMergeRule("BestScore", Settings::MergeRule::Highest);
        }
        for (const Step& step : c.steps) {
            Settings& s = step.copy == 'a' ? a : b;
            step.change(s);
            ASSERT_TRUE(s.Save());
        }
        const JsonValue stored = Json(ReadFile());
        for (const auto& [key, value] : c.expected) {
            if (value < 0) {
                EXPECT_FALSE(stored.Contains(key)) << key;
            } else {
                EXPECT_EQ(stored[key].Int(-1), value) << key;
            }
        }
        // The case is found by the word "text" in its name; renaming it would silently drop this
        // check.
        if (std::string(c.name).find("text") != std::string::npos) {
            EXPECT_EQ(stored["name"], "Ada");
        }
    }
}

// The merge rules on file texts, as both copies' saves and the browser's tabs use them: base is
// what both last agreed on.
TEST(SettingsMergeRules, EachRuleCombinesBothCopies) {
    using Rule = Settings::MergeRule;
    struct Case {
        const char* name;
        Rule rule;
        // This and the next two are JSON values for the key "k"; an empty string leaves the key
        // out of that file.
        const char* base;
        const char* ours;
        const char* theirs;
        const char* expected;  // the key's merged value as JSON; "" when the key is gone
    };
    // Sum adds our change to their count: from base 5, ours 7 is +2, and theirs 6 gives 8; ours 4
    // is -1 and gives 5. Appended first finds what we added, even when old entries have dropped
    // off our list: from base 1,2,3, ours 2,3,8 still overlaps in 2,3, so only 8 is new. Theirs
    // 2,3,9 then becomes 2,3,9,8, and the last three are 3,9,8.
    const Case cases[] = {
        {"a count both raised holds both raises", Rule::Sum, "5", "7", "6", "8"},
        {"a count only they raised is theirs", Rule::Sum, "5", "5", "9", "9"},
        {"a count new to both files", Rule::Sum, "", "2", "3", "5"},
        {"a count taken back here", Rule::Sum, "5", "4", "6", "5"},
        {"a count that would overflow stops at the top", Rule::Sum, "0", "2147483647", "5", "2147483647"},
        {"a count that is not a number here merges as the latest", Rule::Sum, "5", "\"x\"", "6", "\"x\""},
        {"the lower best time", Rule::Lowest, "", "900", "1200", "900"},
        {"a best time beats none", Rule::Lowest, "", "0", "1200", "1200"},
        {"their lower time stays", Rule::Lowest, "1500", "1400", "1300", "1300"},
        {"the higher best", Rule::Highest, "3", "2", "5", "5"},
        {"their scores, then ours", Rule::Appended, "\"1\"", "\"1,7\"", "\"1,5\"", "\"1,5,7\""},
        {"only the last ones are kept", Rule::Appended, "\"1,2\"", "\"1,2,7\"", "\"1,2,5,6\"", "\"5,6,7\""},
        {"the oldest fall off the front", Rule::Appended, "\"1,2,3\"", "\"2,3,8\"", "\"2,3,9\"", "\"3,9,8\""},
        {"a repeated score is added, not merged away", Rule::Appended, "\"4\"", "\"4,4\"", "\"4,4\"", "\"4,4,4\""},
        {"a list new to both", Rule::Appended, "", "\"7\"", "\"5\"", "\"5,7\""},
        {"a list only they changed is theirs", Rule::Appended, "\"1\"", "\"1\"", "\"1,2\"", "\"1,2\""},
        {"the latest change wins", Rule::Latest, "1", "2", "3", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        // The bound of 3 is passed with every rule but matters only to Appended, where 1,2,5,6,7
        // is cut to 5,6,7.
        s.SetMergeRule("k", c.rule, 3);
        auto file = [](const char* value) { return *value ? std::string("{\"k\": ") + value + "}" : std::string("{}"); };
        const std::string merged = s.MergeTexts(file(c.base), file(c.ours), file(c.theirs));
        // An empty result would mean that one of the three texts was refused as a settings file.
        ASSERT_FALSE(merged.empty());
        const JsonValue stored = Json(merged);
        ASSERT_TRUE(stored.Contains("k"));
        EXPECT_EQ(stored["k"], Json(c.expected));
    }
}

// Two processes saving as fast as they can: the folder's lock keeps every raise of both.
TEST_F(SettingsFixture, TwoProcessesSavingAtOnceKeepEachOthersProgress) {
    constexpr int kRaises = 40;
    fs::create_directories(dir);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            const std::string key = c == 0 ? "first" : "second";
            // Built after the fork, so each process reads the file and takes the folder's lock on
            // its own.
            Settings s(dir);
            s.SetMergeRule(key, Settings::MergeRule::Highest);
            for (int n = 1; n <= kRaises; ++n) {
                // Each child raises only its own key, so the other's progress survives only if the
                // re-read, merge and write happen under one lock. Otherwise a save landing between
                // one child's read and its write would be overwritten.
                s.SetInt(key, n);
                s.SetInt("SoundStatus", n % 2);  // both flip a shared switch too
                // A failed save ends the child with code 2, which the parent's exit check below
                // turns into a test failure.
                if (!s.Save()) ::_exit(2);
            }
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Settings s(dir);
    EXPECT_EQ(s.GetInt("first"), kRaises);
    EXPECT_EQ(s.GetInt("second"), kRaises);
    // The children log into their own copies of `logged`, so this covers just the final load. The
    // message after << is evaluated only on failure, when there is a first line to show.
    EXPECT_TRUE(logged.empty()) << logged[0];
}

}  // namespace

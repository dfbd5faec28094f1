/*
 * Checks the settings store against real files in a temporary directory: defaults, a round trip
 * through the disk, corrupt or mistyped content, and writes that are interrupted or fail. Where a
 * case needs a restart, a second Settings on the same directory plays that part, since it can only
 * know what reached the file. The fixture collects log lines in a vector, so cases can also check
 * how much was reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/settings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

struct SettingsFixture : ::testing::Test {
    // The test's name is part of the path, so the cases do not share files.
    fs::path dir = fs::temp_directory_path() / ("pastime-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> logged;
    void SetUp() override {
        fs::remove_all(dir);
        Log::SetSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be dropped before the fixture is
        // destroyed.
        Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    void WriteFile(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "settings.json") << text;
    }
};

TEST_F(SettingsFixture, AbsentKeysGiveTheNamedDefault) {
    Settings s(dir / "nested" / "deeper");
    EXPECT_EQ(s.GetInt("SoundStatus", 1), 1);
    EXPECT_EQ(s.GetString("SelectedColor", "none"), "none");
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

TEST_F(SettingsFixture, WrongKindsAreIgnored) {
    // An array, a fraction and 99999999999, which is above the int32 maximum of 2147483647, each
    // give the default -1, while the good value beside them still loads.
    WriteFile("{\"a\": [1,2], \"b\": 1.5, \"c\": 99999999999, \"d\": 7}");
    Settings s(dir);
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_EQ(s.GetInt("b", -1), -1);
    EXPECT_EQ(s.GetInt("c", -1), -1);
    EXPECT_EQ(s.GetInt("d", -1), 7);
}

TEST_F(SettingsFixture, AnInterruptedWriteLeavesTheOldFileWhole) {
    {
        Settings s(dir);
        s.SetInt("level", 4);
        ASSERT_TRUE(s.Save());
    }
    // A crash after writing the temporary file and before the rename.
    std::ofstream(dir / "settings.json.tmp") << "{\"level\": 9";
    Settings again(dir);
    EXPECT_EQ(again.GetInt("level"), 4);
    // The leftover temporary file is not even reported.
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsFixture, FailedWriteKeepsTheValueAndRetries) {
    Settings s(dir);
    s.SetInt("level", 5);
    fs::create_directories(dir / "settings.json.tmp");  // the temporary file cannot be created
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.IsDirty());
    EXPECT_EQ(s.GetInt("level"), 5);
    fs::remove_all(dir / "settings.json.tmp");
    EXPECT_TRUE(s.Save());
    // A new instance reads from the disk, which proves that the retry reached the file.
    EXPECT_EQ(Settings(dir).GetInt("level"), 5);
    // The failed Save logged the one line; the successful retry added none.
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace

#include "paint_maze/level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace PM {
namespace {

struct BadLevel {
    const char* name;
    const char* text;
    const char* message;  // a part of the one-line error
};

void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const std::string& row, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += row + "\n";
    return text;
}

const std::string kTooWide = "#S" + std::string(kMaxLevelWidth - 1, '#') + "\n";
const std::string kTooDeep = "###\n#S#\n" + Repeat("###", kMaxLevelDepth - 1);

class ParseLevelErrorTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(ParseLevelErrorTest, RefusesWithAOneLineReason) {
    const BadLevel& c = GetParam();
    std::string error;
    EXPECT_FALSE(ParseLevel(c.text, &error).has_value());
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(ParseLevel(c.text, nullptr).has_value());  // no place for the reason is fine too
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ParseLevelErrorTest,
    ::testing::Values(
        BadLevel{"Empty", "", "empty level"},
        BadLevel{"OnlyAComment", "; nothing here\n\n", "empty level"},
        BadLevel{"RaggedRow", "#####\n#S..#\n#..#\n#####\n", "line 3: row of 4 tiles, expected 5"},
        BadLevel{"RaggedAfterComment", "; c\n####\n#S.#\n#.#\n####\n", "line 4: row of 3 tiles"},
        BadLevel{"UnknownCharacter", "####\n#Sx#\n####\n", "line 2 column 3: unknown character 'x'"},
        BadLevel{"ControlCharacter", "####\n#S\t#\n####\n", "unknown character 0x09"},
        BadLevel{"NoStart", "####\n#..#\n####\n", "no start"},
        BadLevel{"TwoStarts", "#####\n#S.S#\n#####\n", "line 2 column 4: a second start"},
        BadLevel{"StartOnTheEdge", "S###\n#..#\n####\n", "start not enclosed"},
        BadLevel{"FloorRunsOutOfTheGrid", "####\n#S..\n####\n", "start not enclosed: its floor reaches the edge at line 2 column 4"},
        BadLevel{"TooWide", kTooWide.c_str(), "level too big"},
        BadLevel{"TooDeep", kTooDeep.c_str(), "level too big"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseLevelTest, ReadsTheFarRowFirstAndPlacesTheStart) {
    // Three rows: the top line is the far side, so the start on the second line has z = 1.
    std::string error;
    const auto level = ParseLevel("; level 7: best 3 rolls\r\n#####\r\n#.S.#\r\n#.#.#\r\n#####\r\n\r\n", &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->comment, "level 7: best 3 rolls");
    EXPECT_EQ(level->width, 5);
    EXPECT_EQ(level->depth, 4);
    EXPECT_EQ(level->start, (Cell{2, 2}));
    EXPECT_EQ(level->FloorCount(), 5);
    EXPECT_TRUE(level->IsFloor({1, 1}));   // the near row's left floor
    EXPECT_TRUE(level->IsWall({2, 1}));    // the pillar below the start
    EXPECT_TRUE(level->IsFloor({2, 2}));   // the start is floor
    EXPECT_TRUE(level->IsWall({-1, 2}));   // outside the grid is wall
    EXPECT_TRUE(level->IsWall({2, 4}));
    EXPECT_FALSE(level->Contains({5, 0}));
    // What is written reads back as the same level.
    const auto again = ParseLevel(FormatLevel(*level), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows, level->rows);
    EXPECT_EQ(again->comment, level->comment);
}

TEST(LoadLevelFileTest, NamesTheFileItCannotRead) {
    std::string error;
    EXPECT_FALSE(LoadLevelFile("/no/such/dir/level_001.txt", &error).has_value());
    EXPECT_NE(error.find("/no/such/dir/level_001.txt"), std::string::npos) << error;
}

TEST(LevelAssetNameTest, NumbersFromOneInThreeDigits) {
    EXPECT_EQ(LevelAssetName(0), "paint_maze/levels/level_001.txt");
    EXPECT_EQ(LevelAssetName(levelFileCount - 1), "paint_maze/levels/level_100.txt");
}

}  // namespace
}  // namespace PM

/*
 * Checks how level text is parsed, written back and loaded from files, and how asset names are
 * numbered. Faulty texts run as one parameterised suite that looks for part of the expected
 * reason, while accepted texts are compared field by field. The file tests write each case to a
 * temporary file and load it through LoadLevelFile, which adds the size limit, the reach check and
 * the file's name in the error.
 */
#include "paint_maze/level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace PM {
namespace {

// The fields only point at their text, so whatever they point at must outlive the test run; the
// cases use literals and the constants below.
struct BadLevel {
    const char* name;
    const char* text;
    const char* message;  // a part of the one-line error
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

std::string Repeat(const std::string& row, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += row + "\n";
    return text;
}

// Two characters and ten more make 12 columns, one over the limit of 11.
const std::string kTooWide = "#S" + std::string(kMaxLevelWidth - 1, '#') + "\n";
const std::string kTooDeep = "###\n#S#\n" + Repeat("###", kMaxLevelDepth - 1);

class ParseLevelErrorTest : public ::testing::TestWithParam<BadLevel> {};

TEST_P(ParseLevelErrorTest, RefusesWithAOneLineReason) {
    const BadLevel& c = GetParam();
    std::string error;
    EXPECT_FALSE(ParseLevel(c.text, &error).has_value());
    // Only a part of the message is compared, so its remaining wording can change without breaking
    // the case.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(ParseLevel(c.text, nullptr).has_value());  // no place for the reason is fine too
}

// The last argument turns each case's name into a part of the test's name, so the names must be
// unique and made of letters and digits, without spaces. The numbers 12, 11 and 17 in the messages
// are written out and have to follow the limits in the header.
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
        BadLevel{"TooWide", kTooWide.c_str(), "line 1: level too big: rows of 12 tiles, at most 11 x 17"},
        BadLevel{"TooDeep", kTooDeep.c_str(), "line 18: level too big: more than 17 rows"},
        // The first fault as the file reads, not a size worked out from a line that is no row.
        BadLevel{"CommentAmongTheRows", "; c\n####\n; more\n#S.#\n####\n", "line 3 column 1: unknown character ';'"},
        BadLevel{"ProseForRows", "this line is far too long to be a row of the maze\n#S#\n",
                 "line 1 column 1: unknown character 't'"},
        BadLevel{"MarkNotAtTheStart", "####\n\xEF\xBB\xBF#S#\n####\n", "line 2 column 1: unknown character 0xef"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseLevelTest, ReadsTheFarRowFirstAndPlacesTheStart) {
    // Three rows: the top line is the far side, so the start on the second line has z = 1.
    std::string error;
    // The carriage returns and the blank last line are part of the check: neither may end up in
    // the rows or the comment.
    const auto level = ParseLevel("; level 7: best 3 rolls\r\n#####\r\n#.S.#\r\n#.#.#\r\n#####\r\n\r\n", &error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->comment, "level 7: best 3 rolls");
    EXPECT_EQ(level->width, 5);
    EXPECT_EQ(level->depth, 4);
    // The start is in rows[1] of four, so z = 4 - 1 - 1 = 2, and it is the third character, so x =
    // 2.
    EXPECT_EQ(level->start, (Cell{2, 2}));
    // Three tiles in the start's row, the start included, and two in the row nearer the player.
    EXPECT_EQ(level->FloorCount(), 5);
    EXPECT_TRUE(level->IsFloor({1, 1}));   // the near row's left floor
    EXPECT_TRUE(level->IsWall({2, 1}));    // the pillar below the start
    EXPECT_TRUE(level->IsFloor({2, 2}));   // the start is floor
    EXPECT_TRUE(level->IsWall({-1, 2}));   // outside the grid is wall
    EXPECT_TRUE(level->IsWall({2, 4}));
    EXPECT_FALSE(level->Contains({5, 0}));
    // What is written reads back as the same level.
    const auto again = ParseLevel(FormatLevel(*level), &error);
    // Rows and comment are compared instead of the text, because a level does not keep its line
    // endings or blank last lines.
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->rows, level->rows);
    EXPECT_EQ(again->comment, level->comment);
}

TEST(ParseLevelTest, AByteOrderMarkAndEveryLeadingCommentLineAreSkipped) {
    struct Case {
        const char* name;
        const char* text;
        const char* comment;
        int firstRowLine;
    };
    const Case cases[] = {
        {"mark", "\xEF\xBB\xBF#####\n#S..#\n#####\n", "", 1},
        {"mark and comment", "\xEF\xBB\xBF; level 3\r\n#####\r\n#S..#\r\n#####\r\n", "level 3", 2},
        {"three comments", "; level 3\n; drawn by hand\n;\n#####\n#S..#\n#####\n", "level 3", 4},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure, which would otherwise show only the shared line in
        // the loop.
        SCOPED_TRACE(c.name);
        std::string error;
        const auto level = ParseLevel(c.text, &error);
        ASSERT_TRUE(level) << error;
        EXPECT_EQ(level->width, 5);
        EXPECT_EQ(level->depth, 3);
        EXPECT_EQ(level->start, (Cell{1, 1}));
        EXPECT_EQ(level->comment, c.comment);
        EXPECT_EQ(level->firstRowLine, c.firstRowLine);
    }
}

struct LevelFileFixture : ::testing::Test {
    // The test's name is part of the file name, so tests of this fixture do not write to each
    // other's file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("pastime-level-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    // Removing a file that was never written is no error, so this also holds for a test that stops
    // early.
    void TearDown() override { std::filesystem::remove(file); }
    // Binary mode keeps each newline one byte on every platform, which the cases at the size limit
    // depend on. The temporary stream closes at the end of the statement, so the file is complete
    // before it is loaded.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

// A small level whose comment pads its file to exactly this many bytes.
std::string OfBytes(size_t bytes) {
    // The 3 stands for the "; " and the newline around the padding. For 4096 bytes that is 4096 -
    // 12 - 3 = 4081 padding characters. A size below 15 would wrap around, as the subtraction is
    // unsigned.
    const std::string rows = "###\n#S#\n###\n";
    return "; " + std::string(bytes - rows.size() - 3, 'x') + "\n" + rows;
}

TEST_F(LevelFileFixture, RefusesWithTheFileAndTheTrueReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;  // empty: the level loads
    };
    const std::string rows = "#######\n#S.#..#\n#..#..#\n#######\n";
    const Case cases[] = {
        {"floor out of reach", "; two rooms\n" + rows, "floor the ball can never reach at line 3 column 5"},
        {"a middle no roll crosses", "#####\n#S..#\n#...#\n#...#\n#####\n", "can never reach at line 3 column 3"},
        {"one byte too long", OfBytes(kMaxLevelFileBytes + 1), "longer than 4096 bytes"},
        {"exactly the limit", OfBytes(kMaxLevelFileBytes), ""},
        {"marked, commented twice", "\xEF\xBB\xBF; level 2\n; by hand\n#####\n#S..#\n#####\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        std::string error;
        const auto level = LoadLevelFile(file, &error);
        // Such a case has no error to look for, so the checks for a refusal are skipped.
        if (*c.message == '\0') {
            EXPECT_TRUE(level) << error;
            continue;
        }
        EXPECT_FALSE(level);
        EXPECT_NE(error.find(file.string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LoadLevelFileTest, NamesTheFileItCannotReadAndStopsReadingAnEndlessOne) {
    // One string serves all the calls, so each check looks for text that the earlier messages do
    // not contain.
    std::string error;
    EXPECT_FALSE(LoadLevelFile("/no/such/dir/level_001.txt", &error).has_value());
    EXPECT_NE(error.find("/no/such/dir/level_001.txt"), std::string::npos) << error;
    // A folder opens but gives no bytes: said as unreadable, not parsed as an empty level.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_FALSE(LoadLevelFile(folder, &error).has_value());
    EXPECT_NE(error.find(folder.string() + ": cannot be read"), std::string::npos) << error;
    // This device never runs out of bytes, so the load returns only if reading stops at the limit
    // by itself. Systems without it skip the check.
    if (!std::filesystem::exists("/dev/zero")) return;
    EXPECT_FALSE(LoadLevelFile("/dev/zero", &error).has_value());
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

TEST(LevelAssetNameTest, NumbersFromOneInThreeDigits) {
    // Index 0 is file 001 and the last index, 99, is file 100, which fills the three digits
    // without padding.
    EXPECT_EQ(LevelAssetName(0), "paint_maze/levels/level_001.txt");
    EXPECT_EQ(LevelAssetName(levelFileCount - 1), "paint_maze/levels/level_100.txt");
}

}  // namespace
}  // namespace PM

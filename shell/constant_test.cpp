/*
 * Covers the shared helpers: slicing a list with positive and negative ends, mapping game numbers
 * to scene names, and switching lists of objects on and off. Slicing and names need no engine; the
 * switching test makes a small one so that it can hold a handle to an object that has been
 * destroyed.
 */
#include "shell/constant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "shell/constants.h"

using namespace platform;

namespace {

struct SliceCase {
    int start;
    int end;
    std::vector<int> expected;
};

class SliceTest : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceTest, TakesStartUpToEnd) {
    const std::vector<int> seven = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Constant::Slice(seven, GetParam().start, GetParam().end), GetParam().expected);
}

// With seven elements, -1 becomes 7 - 1 = 6, so {3, -1} yields indices 3 to 5; -7 becomes 0, which
// meets the start and yields nothing; {4, -2} ends at 5 and yields index 4 alone.
INSTANTIATE_TEST_SUITE_P(Ranges, SliceTest,
                         ::testing::Values(SliceCase{3, -1, {3, 4, 5}},        // -1 leaves out the last
                                           SliceCase{2, 2, {}},                // empty
                                           SliceCase{0, 7, {0, 1, 2, 3, 4, 5, 6}},
                                           SliceCase{0, -7, {}},               // counts all the way back
                                           SliceCase{4, -2, {4}}));

TEST(SliceTest, WorksWithObjectReferences) {
    int a = 1, b = 2, c = 3;
    std::vector<int*> refs = {&a, &b, &c};
    EXPECT_EQ(Constant::Slice(refs, 1, -1), std::vector<int*>{&b});
}

// Numbers just outside the table, 0 and 6, must give no name; 0 is the menu, which the table
// leaves out.
TEST(SceneNameTest, MapsGameNumbersAndNothingElse) {
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {
        {1, "FourInARow"}, {2, "TicTakToe"}, {3, "UnlockPuzzle"}, {4, "PaintMaze"}, {5, "Plummet"},
        {0, std::nullopt}, {6, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(Base::Constants::GetSceneName(key), expected) << key;
}

TEST(SetActiveTest, HidesAndShowsEveryObjectPassingOverAbsentOnes) {
    Engine engine;
    SceneObject* a = engine.CreateObject("a");
    SceneObject* b = engine.CreateObject("b");
    SceneObject* gone = engine.CreateObject("gone");
    Handle<SceneObject> goneHandle(gone);
    engine.Destroy(gone);
    // Runs a frame after Destroy so that goneHandle refers to an object that is really gone.
    engine.Tick(1.0 / 60);

    // The null sits in the middle, so hiding b proves that the loop carries on after it.
    Constant::SetActiveFalse(std::vector<SceneObject*>{a, nullptr, b});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Constant::SetActiveTrue(std::vector<Handle<SceneObject>>{a, goneHandle, b});
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace

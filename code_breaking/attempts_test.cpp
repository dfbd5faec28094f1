/*
 * Plays whole games through CountAttempt, one table row per game, and compares the outcome after
 * each guess and the count left at the end. The label text has a plain test of its own.
 */
#include "code_breaking/attempts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace code_breaking {
namespace {

using O = GuessOutcome;

struct AttemptsCase {
    const char* name;
    int32_t start;
    std::vector<bool> guesses;  // true for a right guess
    // One outcome for each entry in guesses, in the same order.
    std::vector<GuessOutcome> outcomes;
    int32_t left;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const AttemptsCase& c, std::ostream* os) { *os << c.name; }

class CountAttemptTest : public ::testing::TestWithParam<AttemptsCase> {};

TEST_P(CountAttemptTest, OutcomeAfterEachGuess) {
    const AttemptsCase& c = GetParam();
    int32_t countNumer = c.start;
    std::vector<GuessOutcome> outcomes;
    // The same counter runs through the whole game, so five wrong guesses take it 5, 4, 3, 2, 1,
    // 0.
    for (const bool right : c.guesses) outcomes.push_back(CountAttempt(countNumer, right));
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(countNumer, c.left);
}

// The last argument makes the case names part of the test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Games, CountAttemptTest,
    ::testing::Values(
        AttemptsCase{"RightAtOnce", kStartingAttempts, {true}, {O::Completed}, 4},
        AttemptsCase{"FifthWrong",
                     kStartingAttempts,
                     {false, false, false, false, false},
                     {O::KeepGuessing, O::KeepGuessing, O::KeepGuessing, O::KeepGuessing, O::OutOfAttempts},
                     0},
        AttemptsCase{"FifthRight",
                     kStartingAttempts,
                     {false, false, false, false, true},
                     {O::KeepGuessing, O::KeepGuessing, O::KeepGuessing, O::KeepGuessing, O::Completed},
                     0},
        // The attempt granted by the reward is the last one again.
        AttemptsCase{"RewardedAttemptWrong", 1, {false}, {O::OutOfAttempts}, 0},
        AttemptsCase{"PastZero", 0, {false}, {O::OutOfAttempts}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemainingAttemptsTextTest, PlainDecimalCount) {
    EXPECT_EQ(RemainingAttemptsText(5), "Attempts Remaining: 5");
    EXPECT_EQ(RemainingAttemptsText(0), "Attempts Remaining: 0");
    // Negative counts do occur: a wrong guess at zero leaves -1.
    EXPECT_EQ(RemainingAttemptsText(-1), "Attempts Remaining: -1");
    EXPECT_EQ(RemainingAttemptsText(12), "Attempts Remaining: 12");
}

}  // namespace
}  // namespace code_breaking

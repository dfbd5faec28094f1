/*
 * Checks hint judging and completion against a table of guesses, and the submit check against
 * literal ones. Each GuessCase runs through JudgeGuess and IsCompleted in one parameterised test,
 * its expected hints spelled as letters that ColorOf turns into colours.
 */
#include "code_breaking/hints.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace code_breaking {

// GoogleTest finds this through argument-dependent lookup, so it must sit in InputIfo's own
// namespace, not in the unnamed one below.
void PrintTo(const InputIfo& info, std::ostream* os) {
    const HintColor& c = info.colorCode;
    *os << info.value << " on (" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

// Hints written as letters: E exact, M misplaced, A absent.
HintColor ColorOf(char hint) {
    if (hint == 'E') return kExactColor;
    if (hint == 'M') return kMisplacedColor;
    return kAbsentColor;
}

// The hints text needs a letter for each of the four wheels, since the test indexes it from 0 to
// 3.
struct GuessCase {
    const char* name;
    const char* pin;
    std::array<int32_t, 4> guess;
    const char* hints;
    bool completed;
};

void PrintTo(const GuessCase& c, std::ostream* os) { *os << c.name; }

class JudgeGuessTest : public ::testing::TestWithParam<GuessCase> {};

TEST_P(JudgeGuessTest, HintsPerWheelAndCompletion) {
    const GuessCase& c = GetParam();
    const std::vector<InputIfo> judged = JudgeGuess(c.guess, c.pin);
    // ASSERT ends the test on a wrong size; the loop would otherwise read past a shorter result.
    ASSERT_EQ(judged.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The row shows the guessed digit, not the code's.
        EXPECT_EQ(judged[i], InputIfo(c.guess[i], ColorOf(c.hints[i]))) << "wheel " << i;
    }
    EXPECT_EQ(IsCompleted(c.guess, c.pin), c.completed);
}

// The closing lambda names each instance after its case, so case names must be unique and valid in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Guesses, JudgeGuessTest,
    ::testing::Values(GuessCase{"AllExact", "0391", {0, 3, 9, 1}, "EEEE", true},
                      GuessCase{"AllMisplaced", "0391", {1, 0, 3, 9}, "MMMM", false},
                      // 3 stands once in the code, at wheel 1: exact there, misplaced on wheel 2.
                      GuessCase{"RepeatedDigitExactAndMisplaced", "0391", {5, 3, 3, 6}, "AEMA", false},
                      GuessCase{"RepeatedDigitBothMisplaced", "0391", {9, 9, 5, 5}, "MMAA", false},
                      GuessCase{"AbsentDigits", "0391", {2, 4, 5, 6}, "AAAA", false},
                      GuessCase{"UnsetWheelNeverMatches", "0391", {0, 3, 9, kUnsetDigit}, "EEEA", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsReadyToSubmitTest, ReadyOnlyWithoutUnsetWheels) {
    EXPECT_TRUE(IsReadyToSubmit(std::array<int32_t, 4>{0, 9, 5, 0}));
    EXPECT_FALSE(IsReadyToSubmit(std::array<int32_t, 4>{0, 9, kUnsetDigit, 0}));
    EXPECT_FALSE(IsReadyToSubmit(std::array<int32_t, 4>{kUnsetDigit, kUnsetDigit, kUnsetDigit, kUnsetDigit}));
    // With no wheels, none is unset.
    EXPECT_TRUE(IsReadyToSubmit({}));
}

}  // namespace
}  // namespace code_breaking

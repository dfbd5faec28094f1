/*
 * Checks code drawing with scripted answers, where the exact result is known, and with a seeded
 * generator, where only the properties of the code are tested.
 */
#include "code_breaking/pin.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace code_breaking {
namespace {

// Answers a fixed sequence and records the ranges asked for.
struct ScriptedRandom {
    std::vector<int32_t> answers;
    size_t next = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;

    UniformInt Source() {
        // The source keeps a pointer to this object, which must outlive it.
        return [this](int32_t low, int32_t high) {
            asked.emplace_back(low, high);
            // Wraps round at the end, so a single answer repeats for ever; the list must not be
            // empty.
            return answers[next++ % answers.size()];
        };
    }
};

TEST(DrawUniquePinTest, RedrawsTakenDigitsAndKeepsTheDrawingOrder) {
    ScriptedRandom random{{0, 0, 3, 3, 9, 0, 1, 7}};
    EXPECT_EQ(DrawUniquePin(random.Source()), "0391");
    // Draws 2, 4 and 6 repeat a taken digit, so four digits cost seven draws and the final 7 stays
    // unread.
    EXPECT_EQ(random.next, 7u);
    for (const auto& range : random.asked) EXPECT_EQ(range, std::make_pair(0, 10));
}

TEST(DrawUniquePinTest, SeededDrawsAreFourDistinctDigitsAndMayOpenWithZero) {
    std::mt19937 engine(7);
    const UniformInt source = [&engine](int32_t low, int32_t high) {
        // The standard distribution includes both ends, hence high - 1.
        return std::uniform_int_distribution<int32_t>(low, high - 1)(engine);
    };
    std::set<char> firstDigits;
    for (int n = 0; n < 500; ++n) {
        const std::string pin = DrawUniquePin(source);
        ASSERT_EQ(pin.size(), 4u);
        EXPECT_EQ(std::set<char>(pin.begin(), pin.end()).size(), 4u) << pin;
        for (const char c : pin) EXPECT_TRUE(c >= '0' && c <= '9') << pin;
        firstDigits.insert(pin[0]);
    }
    EXPECT_EQ(firstDigits.size(), 10u);
}

TEST(DrawUniquePinTest, AStuckOrOutOfRangeSourceStillEnds) {
    ScriptedRandom stuck{{7}};
    EXPECT_EQ(DrawUniquePin(stuck.Source()), "7012");
    ScriptedRandom outOfRange{{10, -1}};
    // Both answers are rejected on every draw, so the whole code comes from the ascending fill.
    EXPECT_EQ(DrawUniquePin(outOfRange.Source()), "0123");
}

}  // namespace
}  // namespace code_breaking

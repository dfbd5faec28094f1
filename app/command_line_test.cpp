/*
 * Feeds ParseCommandLine argument lists written in place and checks the options or the error text
 * that comes back. The lists hold no program name, as the parser treats its first element as a
 * flag.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

TEST(CommandLine, GoodFlags) {
    auto r = ParseCommandLine({"--version", "--headless", "--seed", "42", "--frames", "10", "--data-dir", "/tmp/x", "--ads=none",
                               "--script", "a.script", "--screenshot", "s.png", "--window", "450x975"});
    // Stops the test here on an error, since parsing would have ended early and the checks below
    // would fail only as a consequence.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.version);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.ads, "none");
    EXPECT_EQ(r.options.script, "a.script");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.windowWidth, 450);
    EXPECT_EQ(r.options.windowHeight, 975);
    EXPECT_EQ(ParseCommandLine({"--monkey", "20000"}).options.monkey, 20000);
    EXPECT_TRUE(ParseCommandLine({"--first-time-guide"}).options.firstTimeGuide);
    EXPECT_FALSE(r.options.firstTimeGuide);
    // The separate and the joined spelling must give the same result.
    for (auto args : std::vector<std::vector<std::string>>{{"--ads", "none"}, {"--ads=none"}}) {
        auto ads = ParseCommandLine(args);
        EXPECT_EQ(ads.error, "") << args[0];
        EXPECT_EQ(ads.options.ads, "none") << args[0];
    }
}

TEST(CommandLine, AFlagGivenTwiceIsRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        const char* flag;
    };
    // The repeats cover a flag with others in between, the two spellings of one flag, a flag
    // without a value, and the short form beside the long one.
    const Case cases[] = {{{"--seed", "1", "--frames", "5", "--seed", "2"}, "--seed"},
                          {{"--ads=none", "--ads", "house"}, "--ads"},
                          {{"--headless", "--headless"}, "--headless"},
                          {{"-h", "--help"}, "--help"}};
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_EQ(r.error, std::string(c.flag) + " is given more than once");
    }
}

TEST(CommandLine, BadFlagsGiveOneLine) {
    // Covers unknown flags, missing values, numbers out of range or with trailing text, flags that
    // exclude each other, and malformed window sizes.
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--frames", "0"}, {"--monkey", "0"}, {"--monkey", "5", "--script", "a"}, {"--ads=maybe"}, {"--ads", "maybe"}, {"--ads"}, {"--data-dir"},
             {"--window", "450"}, {"--window", "450x"}, {"--window", "0x975"}, {"--window", "450x975x2"}}) {
        auto r = ParseCommandLine(args);
        EXPECT_NE(r.error, "") << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

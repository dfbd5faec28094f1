#include <gtest/gtest.h>

#include "app/command_line.h"

TEST(CommandLine, GoodFlags) {
    auto r = ParseCommandLine({"--version", "--headless", "--seed", "42", "--frames", "10", "--data-dir", "/tmp/x", "--ads=none",
                               "--script", "a.script", "--screenshot", "s.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.version);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.ads, "none");
    EXPECT_EQ(r.options.script, "a.script");
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(ParseCommandLine({"--monkey", "20000"}).options.monkey, 20000);
}

TEST(CommandLine, BadFlagsGiveOneLine) {
    for (auto args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--frames", "0"}, {"--monkey", "0"}, {"--monkey", "5", "--script", "a"}, {"--ads=maybe"}, {"--data-dir"}}) {
        auto r = ParseCommandLine(args);
        EXPECT_NE(r.error, "") << args[0];
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

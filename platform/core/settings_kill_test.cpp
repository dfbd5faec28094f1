#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/settings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A text that changes length with the round, so a torn write cannot pass for a whole one.
std::string Proof(int round) { return std::string(static_cast<size_t>(round % 700), static_cast<char>('a' + round % 26)) + std::to_string(round); }

[[noreturn]] void SaveForEver(const fs::path& dir) {
    Log::SetSink([](const std::string&) {});
    Settings settings(dir);
    for (int round = settings.GetInt("round", 0) + 1;; ++round) {
        settings.SetInt("round", round);
        settings.SetString("proof", Proof(round));
        settings.Save();
    }
}

// A child process saves in a tight loop and is killed with SIGKILL at a random moment, again and again:
// every time the file must load whole, with the values of one save, never older than the last seen,
// and the temporary file a killed save left behind is gone once the settings are loaded again.
TEST(SettingsUnderKill, EveryKilledSaveLeavesTheOldOrTheNewValues) {
    const char* wanted = std::getenv("PASTIME_KILLS");
    const int kills = wanted ? std::atoi(wanted) : 200;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const fs::path dir = fs::temp_directory_path() / ("pastime-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);

    int lastRound = 0, staleCleaned = 0, unchanged = 0;
    for (int k = 0; k < kills; ++k) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(dir);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(1000, 20000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        const bool stale = fs::exists(dir / "settings.json.tmp");
        std::vector<std::string> logged;
        Log::SetSink([&](const std::string& line) { logged.push_back(line); });
        Settings loaded(dir);
        Log::SetSink(nullptr);
        ASSERT_TRUE(logged.empty()) << "kill " << k << " (seed " << seed << "): " << logged[0];
        ASSERT_FALSE(fs::exists(dir / "settings.json.corrupt"));
        const int round = loaded.GetInt("round", 0);
        ASSERT_GE(round, lastRound) << "kill " << k << " went back to older values (seed " << seed << ")";
        if (round > 0) {
            ASSERT_EQ(loaded.GetString("proof"), Proof(round)) << "kill " << k << " (seed " << seed << ")";
        }
        ASSERT_FALSE(fs::exists(dir / "settings.json.tmp")) << "kill " << k << ": stale temporary left";
        staleCleaned += stale;
        unchanged += round == lastRound;
        lastRound = round;
    }
    std::cout << kills << " kills: " << lastRound << " saves reached the file, " << staleCleaned
              << " stale temporaries cleaned up, " << unchanged << " kills before the child's next save landed"
              << " (seed " << seed << ")\n";
    fs::remove_all(dir);
}

}  // namespace

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/scene_list.h"
#include "platform/ads/ads_mode.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/testing/script_runner.h"
#include "shell/shell_assets.h"

namespace {

platform::AdsMode AdsModeOf(const std::string& name) {
    if (name == "none") return platform::AdsMode::None;
    if (name == "fail-load") return platform::AdsMode::FailLoad;
    return platform::AdsMode::House;
}

// The desktop loop: one engine frame per display refresh; paced by hand where vsync is missing.
void RunLoop(platform::Runtime& runtime, std::optional<long> frameLimit, bool paceByHand) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frameBudget = std::chrono::microseconds(16667);
    auto last = Clock::now();
    for (long frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        if (!runtime.PollEvents()) break;
        auto now = Clock::now();
        double seconds = frame == 0 ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
        last = now;
        runtime.Tick(seconds);
        if (paceByHand && !frameLimit) {
            auto spent = Clock::now() - now;
            if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pastime: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }

    platform::RuntimeOptions options;
    options.headless = o.headless;
    options.dataDir = o.dataDir.empty() ? platform::Settings::DefaultDirectory() : std::filesystem::path(o.dataDir);
    options.seed = o.seed ? *o.seed : std::random_device{}();
    platform::Runtime runtime(options);
    if (!o.screenshot.empty()) runtime.CaptureFrames(true);

    runtime.engine.Extension<platform::Advertising>().SetMode(AdsModeOf(o.ads));
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    runtime.engine.scenes.LoadScene(0);
    runtime.engine.scenes.ApplyPendingLoad();

    int exitCode = 0;
    if (!o.script.empty()) {
        platform::SceneDriver driver(runtime);
        platform::ScriptRunner runner(driver, std::cerr);
        exitCode = runner.RunFile(o.script) ? 0 : 1;
    } else {
        RunLoop(runtime, o.frames, true);
    }
    if (!o.screenshot.empty() && !runtime.SaveScreenshot(o.screenshot)) exitCode = exitCode ? exitCode : 1;
    return exitCode;
}

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/scene_list.h"
#include "platform/ads/ads_mode.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/testing/script_runner.h"
#include "shell/shell_assets.h"

#ifdef __EMSCRIPTEN__
#include "app/web_loop.h"
#endif

namespace {

platform::AdsMode AdsModeOf(const std::string& name) {
    if (name == "none") return platform::AdsMode::None;
    if (name == "fail-load") return platform::AdsMode::FailLoad;
    return platform::AdsMode::House;
}

#ifndef __EMSCRIPTEN__
// For start-up measurements (bench/startup_window.py): when the first frame was presented, on the
// steady clock the measuring process shares.
void ReportFirstFrame() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame presented at steady clock %.3f ms\n",
                 std::chrono::duration<double, std::milli>(now).count());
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
        if (frame == 0 && std::getenv("PASTIME_STARTUP_REPORT")) ReportFirstFrame();
        if (paceByHand && !frameLimit) {
            auto spent = Clock::now() - now;
            if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
        }
    }
}
#endif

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
    if (o.version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }

    platform::RuntimeOptions options;
    options.headless = o.headless;
    options.dataDir = o.dataDir.empty() ? platform::Settings::DefaultDirectory() : std::filesystem::path(o.dataDir);
    options.seed = o.seed ? *o.seed : std::random_device{}();
    auto runtimeOwner = std::make_unique<platform::Runtime>(options);
    platform::Runtime& runtime = *runtimeOwner;
    if (!o.screenshot.empty()) runtime.CaptureFrames(true);

    runtime.engine.Extension<platform::Advertising>().SetMode(AdsModeOf(o.ads));
    RegisterShellAssets(runtime.engine.resources);
    RegisterScenes(runtime.engine);
    if (o.sceneTest == "3d") runtime.engine.scenes.LoadScene(kWorldTestSceneName);
    else runtime.engine.scenes.LoadScene(0);
    runtime.engine.scenes.ApplyPendingLoad();

    int exitCode = 0;
    if (!o.script.empty()) {
        platform::SceneDriver driver(runtime);
        platform::ScriptRunner runner(driver, std::cerr);
        exitCode = runner.RunFile(o.script) ? 0 : 1;
    } else {
#ifdef __EMSCRIPTEN__
        RunWebLoop(std::move(runtimeOwner));
        return 0;
#else
        RunLoop(runtime, o.frames, true);
#endif
    }
    if (!o.screenshot.empty() && !runtime.SaveScreenshot(o.screenshot)) exitCode = exitCode ? exitCode : 1;
    return exitCode;
}

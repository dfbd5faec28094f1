#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/page_access.h"
#include "app/scene_list.h"
#include "platform/ads/ads_mode.h"
#include "platform/core/json_writer.h"
#include "platform/device/device.h"
#include "platform/device/stop_signals.h"
#include "platform/runtime/runtime.h"
#include "platform/testing/monkey.h"
#include "platform/testing/script_runner.h"
#include "shell/access_settings.h"
#include "shell/announcements.h"
#include "shell/first_move_guide.h"
#include "shell/shell_assets.h"
#include "shell/statistics/statistics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/web_loop.h"
#endif

namespace {

platform::AdsMode AdsModeOf(const std::string& name) {
    if (name == "none") return platform::AdsMode::None;
    if (name == "fail-load") return platform::AdsMode::FailLoad;
    return platform::AdsMode::House;
}

// Long enough for a pulsing button to catch the eye, short enough that an app left open stops drawing.
constexpr double kRestAfterSeconds = 10;

#ifndef __EMSCRIPTEN__
// For start-up measurements (bench/startup_window.py): when the first frame was presented, on the
// steady clock the measuring process shares.
void ReportFirstFrame() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame presented at steady clock %.3f ms\n",
                 std::chrono::duration<double, std::milli>(now).count());
}

// The desktop loop: one engine frame at a time, never more than 60 a second. An interactive window
// sleeps in the event queue between frames while nothing changes; other runs tick every frame.
void RunLoop(platform::Runtime& runtime, std::optional<long> frameLimit, bool interactive) {
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(platform::kFrameSeconds));
    // The one cap. Presents wait for the display only where it refreshes 60 times a second or fewer,
    // so this sleep never pushes a frame past its refresh; other runs go as fast as they can.
    const bool paceByHand = !frameLimit;
    auto last = Clock::now();
    for (long frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        if (interactive && frame > 0) runtime.WaitForNextFrame();
        if (paceByHand && frame > 0) {
            auto since = Clock::now() - last;
            if (since < frameBudget) std::this_thread::sleep_for(frameBudget - since);
        }
        if (!runtime.PollEvents() || platform::StopSignals::Received()) break;
        if (runtime.Held()) {
            runtime.WaitWhileHeld();
            continue;
        }
        auto now = Clock::now();
        double seconds = frame == 0 ? platform::kFrameSeconds : std::chrono::duration<double>(now - last).count();
        last = now;
        runtime.Tick(seconds);
        if (frame == 0 && std::getenv("PASTIME_STARTUP_REPORT")) ReportFirstFrame();
    }
}
#endif

// The runtime a launch asks for, with the shell's assets and the scene list.
// The page's title and live region, for the run's one runtime (none on the desktop).
std::unique_ptr<Announcements> pageAnnouncements;

std::unique_ptr<platform::Runtime> MakeRuntime(const CommandLine& o, const platform::RuntimeOptions& options) {
    auto runtime = std::make_unique<platform::Runtime>(options);
    access_settings::Load(runtime->engine, SystemAsksReducedMotion());
    // A run that plays by itself keeps to the games' own screens unless it asks for the guides.
    const bool playsByItself = o.monkey || !o.script.empty() || o.frames || !o.screenshot.empty();
    GuideRuns::Of(runtime->engine).allowed = o.firstTimeGuide || !playsByItself;
    pageAnnouncements = StartPageAnnouncements(*runtime);
    if (!o.screenshot.empty()) runtime->CaptureFrames(true);
    runtime->engine.Extension<platform::Advertising>().SetMode(AdsModeOf(o.ads));
    RegisterShellAssets(runtime->engine.resources);
    RegisterScenes(runtime->engine);
    return runtime;
}

// The first scene, loaded and built.
void OpenFirstScene(platform::Runtime& runtime, const CommandLine& o) {
    if (o.sceneTest == "3d") runtime.engine.scenes.LoadScene(kWorldTestSceneName);
    else runtime.engine.scenes.LoadScene(0);
    runtime.engine.scenes.ApplyPendingLoad();
}

#ifdef __EMSCRIPTEN__
// The page's start, in tasks of their own so that none holds a phone's main thread for long: the
// window and renderer (in main), then the menu's build, then the frames.
std::unique_ptr<platform::Runtime> startingRuntime;
CommandLine startingCommandLine;
void BuildFirstSceneAndRun(void*) {
    OpenFirstScene(*startingRuntime, startingCommandLine);
    // The page calls every animation frame; one that shows nothing new is left undrawn.
    startingRuntime->DrawOnlyChanges(true);
    startingRuntime->RestWhenIdle(kRestAfterSeconds);
    RunWebLoop(std::move(startingRuntime));
}
#endif

// A stop signal wins over whatever the run itself reported (said once).
int ExitCodeAfterSignals(int exitCode) {
    static bool said = false;
    if (int signal = platform::StopSignals::Received()) {
        if (!said) std::fprintf(stderr, "pastime: stopped by %s\n", platform::StopSignals::NameOf(signal));
        said = true;
        return 128 + signal;
    }
    return exitCode;
}

// A script checked whole beforehand, played against the driver: 0 when every line held.
int RunScript(platform::Runtime& runtime, const std::vector<platform::ScriptCommand>& script, const std::string& file) {
    platform::SceneDriver driver(runtime);
    driver.StopWhen([] { return platform::StopSignals::Received() != 0; });
    int exitCode = platform::ScriptRunner(driver, std::cerr).Run(script, file) ? 0 : 1;
    return ExitCodeAfterSignals(exitCode);
}

// Random events over every scene, with one summary line: 0 unless something failed.
int RunMonkey(platform::Runtime& runtime, long events, uint32_t seed, bool captureFrames) {
    platform::SceneDriver driver(runtime);
    driver.StopWhen([] { return platform::StopSignals::Received() != 0; });
    runtime.CaptureFrames(captureFrames);
    platform::MonkeyReport report = platform::Monkey(driver, seed).Play(events);
    const bool written = WriteOutput(report.Summary() + "\n");
    return ExitCodeAfterSignals(report.failure.empty() && written ? 0 : 1);
}

#ifndef __EMSCRIPTEN__
// The window (or a headless run of --frames) until it closes or the frames are done.
void RunInteractive(platform::Runtime& runtime, const CommandLine& o) {
    bool interactive = !o.frames && !o.headless && runtime.HasWindow();
    runtime.DrawOnlyChanges(interactive);
    if (interactive) runtime.RestWhenIdle(kRestAfterSeconds);
    RunLoop(runtime, o.frames, interactive);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    platform::StopSignals::IgnoreBrokenPipe();
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pastime: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& o = parsed.options;
    if (o.help) return WriteOutput(UsageText()) ? 0 : 1;
    if (o.version) return WriteOutput(VersionText()) ? 0 : 1;
    if (o.stats) {
        const std::filesystem::path dir = o.dataDir.empty() ? platform::Settings::DefaultDirectory() : std::filesystem::path(o.dataDir);
        return WriteOutput(platform::JsonText(Statistics(dir).ToJson(), true) + "\n") ? 0 : 1;
    }

    platform::StopSignals::Install();  // every kind of run stops the same way on SIGINT, SIGTERM and SIGHUP

    // A script is read and checked whole before any window opens.
    std::vector<platform::ScriptCommand> script;
#ifndef __EMSCRIPTEN__
    if (!o.script.empty()) {
        std::string message;
        if (!platform::ScriptRunner::Load(o.script, &script, &message)) {
            std::fprintf(stderr, "pastime: %s\n", message.c_str());
            return 1;
        }
    }
#endif

    platform::RuntimeOptions options;
    options.headless = o.headless;
    options.dataDir = o.dataDir.empty() ? platform::Settings::DefaultDirectory() : std::filesystem::path(o.dataDir);
    options.seed = o.seed ? *o.seed : std::random_device{}();
    options.windowWidth = o.windowWidth;
    options.windowHeight = o.windowHeight;
#ifdef __EMSCRIPTEN__
    options.audioDevice = false;  // the page's audio worklet plays the mix (app/web_audio.h)
#endif
    if (o.monkey && o.screenshot.empty()) {
        // Drawing costs far more than the games' own work: a long run draws a sample of its frames,
        // in a small window.
        options.windowWidth = 180;
        options.windowHeight = 320;
        options.drawEvery = 7;
    }
    std::unique_ptr<platform::Runtime> runtimeOwner = MakeRuntime(o, options);
    platform::Runtime& runtime = *runtimeOwner;
#ifdef __EMSCRIPTEN__
    // The page passes no flags: it always plays in its own loop, so the script runner and the monkey
    // (desktop runs) stay out of what a phone downloads.
    startingRuntime = std::move(runtimeOwner);
    startingCommandLine = o;
    emscripten_async_call(BuildFirstSceneAndRun, nullptr, 0);
    return 0;
#endif
    OpenFirstScene(runtime, o);

    int exitCode = 0;
    if (o.monkey) {
        exitCode = RunMonkey(runtime, *o.monkey, options.seed, !o.screenshot.empty());
    } else if (!o.script.empty()) {
        exitCode = RunScript(runtime, script, o.script);
    } else {
#ifndef __EMSCRIPTEN__
        RunInteractive(runtime, o);
        exitCode = ExitCodeAfterSignals(0);
#endif
    }
    if (!o.screenshot.empty() && !runtime.SaveScreenshot(o.screenshot)) exitCode = exitCode ? exitCode : 1;
    runtimeOwner.reset();  // the last save of the settings
    // A signal that came in the run's last moments (racing a script's quit, or the save) still counts.
    platform::StopSignals::Block();
    return ExitCodeAfterSignals(exitCode);
}

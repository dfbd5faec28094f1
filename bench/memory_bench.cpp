// Resident memory over a long session: 500 round trips from the menu into each game in turn and home
// again, in one process, drawing every frame. Reports the resident set at the start (menu shown), after
// half the trips and at the end; flat figures mean no scene leaves anything behind.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/scene_list.h"
#include "platform/testing/scene_driver.h"
#include "shell/shell_assets.h"

using namespace platform;

namespace {

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MenuGameHomeRoundTrips(benchmark::State& state) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int trips = static_cast<int>(state.range(0));
    SceneDriver driver([](Engine& engine) {
        RegisterShellAssets(engine.resources);
        RegisterScenes(engine);
    });
    driver.GetRuntime().CaptureFrames(false);
    driver.LoadScene(0);
    driver.Wait(12.5);  // the first launch's loading bar
    int homeByButton = 0;
    for (auto _ : state) {
        state.counters["rss_start_MB"] = ResidentMegabytes();
        for (int trip = 0; trip < trips; ++trip) {
            driver.Tap("allGameButtons" + std::to_string(trip % 5));
            driver.Wait(1.2);
            if (driver.Tap("btnHome")) ++homeByButton;
            else driver.LoadScene(0);  // a game whose home button waits behind a panel
            driver.Wait(1.2);
            if (trip + 1 == trips / 2) state.counters["rss_middle_MB"] = ResidentMegabytes();
        }
        state.counters["rss_end_MB"] = ResidentMegabytes();
    }
    state.counters["trips"] = trips;
    state.counters["home_by_button"] = homeByButton;
    state.counters["frames"] = driver.GetEngine().clock.frameCount;
}
BENCHMARK(BM_MenuGameHomeRoundTrips)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

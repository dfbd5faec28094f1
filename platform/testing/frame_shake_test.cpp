#include <gtest/gtest.h>

#include "platform/core/accessibility.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/testing/scene_driver.h"

using namespace platform;

namespace {

// A vibration on the desktop shakes the drawn frame, unless the player asked for reduced motion.
TEST(FrameShake, AVibrationShakesTheFrameOnlyWithoutReducedMotion) {
    for (bool reduced : {false, true}) {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        SceneDriver driver([](Engine& e) { e.scenes.AddScene("Empty", [](Engine&) {}); }, options);
        driver.LoadScene(0);
        Accessibility::Of(driver.GetEngine()).reducedMotion = reduced;
        driver.GetEngine().Extension<Handheld>().Vibrate();
        EXPECT_EQ(driver.GetRuntime().IsShaking(), !reduced) << "reduced " << reduced;
    }
}

}  // namespace

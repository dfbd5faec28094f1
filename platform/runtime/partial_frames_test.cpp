#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

// A window that keeps its pixels redraws only the areas that changed, unless they cover more than
// 70 % of it: past that one whole frame costs less than the areas one by one.
TEST(PartialFrames, AFrameOfMostlyChangedPixelsIsDrawnWhole) {
    struct Case {
        const char* name;
        float share;  // of the window's height the changing picture takes, edge to edge
        bool whole;
    };
    const Case cases[] = {{"60 %", 0.6f, false}, {"75 %", 0.75f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeOptions options;
        options.headless = true;
        options.dataDir = std::filesystem::temp_directory_path() / ("pastime-partial-frames-" + std::to_string(::getpid()));
        Runtime runtime(options);
        SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
        Image* band = ui::CreateImage("band", canvas, Sprite{}, Color(1, 0, 0, 1), 0, 0, Canvas::width, Canvas::height * c.share);
        runtime.Tick(1.0 / 60);
        runtime.Tick(1.0 / 60);
        const long long window = 540LL * 960;
        for (int i = 0; i < 3; ++i) {
            band->color = Color(1, 0, static_cast<float>(i + 1) / 4, 1);
            runtime.Tick(1.0 / 60);
            if (c.whole) {
                EXPECT_EQ(runtime.LastDrawnPixels(), window);
            } else {
                EXPECT_LT(runtime.LastDrawnPixels(), window * 7 / 10);
                EXPECT_GE(runtime.LastDrawnPixels(), static_cast<long long>(static_cast<float>(window) * c.share));
            }
        }
        runtime.engine.settings = Settings();  // nothing left to save where the folder was
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
    }
}

}  // namespace

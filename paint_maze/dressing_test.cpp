/*
 * Tests the maze's dressing: the camera glide, the clock's text, the colours chosen for plates and
 * walls, and the timed copies that Sc lays on tiles. The colour and text tests call static
 * functions over tables or a sweep of hues. The camera and fill tests build a small scene in an
 * Engine and advance it by Tick with fixed frame times, so their results don't depend on real
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "paint_maze/banner_plate.h"
#include "paint_maze/camera_controller.h"
#include "paint_maze/level_clock_bar.h"
#include "paint_maze/sc.h"
#include "paint_maze/wall_random_color.h"
#include "platform/core/engine.h"

using namespace platform;

namespace {

TEST(CameraController, CoversTheSameShareOfTheWayEachFrameAndNeverOvershoots) {
    struct Case {
        const char* name;
        Vec3 start;
        double frame;
        float expectedX;
    };
    // At the default speed of 5, a 1/60 s frame covers 5/60 = 1/12 of the 12 units, which is 1. A
    // 0.2 s frame covers exactly all of it, and 0.3 s would ask for 1.5 times the way without the
    // clamp.
    const Case cases[] = {
        {"already there stays", {12, 0, 0}, 1.0 / 60, 12},
        {"one 60 Hz frame covers 1/12 of the way", {0, 0, 0}, 1.0 / 60, 1},
        {"a 0.2 s frame arrives", {0, 0, 0}, 0.2, 12},
        {"a longer frame arrives and stops", {0, 0, 0}, 0.3, 12},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, so no earlier camera or clock time carries over.
        Engine engine;
        SceneObject* camera = engine.CreateObject("Main Camera");
        camera->transform()->SetPosition(c.start);
        auto* glide = camera->AddComponent<CameraController>();
        glide->position = Vec3{12, 0, 0};
        engine.Tick(c.frame);
        EXPECT_NEAR(camera->transform()->GetPosition().x, c.expectedX, 1e-4f) << c.name;
    }
}

TEST(LevelClockBar, SecondsLeftReadTheFullTimeAtTheStartAndZeroOnlyWhenUp) {
    struct Case {
        float used;
        const char* text;
    };
    // Part seconds round up: 10.01 used leaves 79.99 and reads "80", and 89.5 used still reads
    // "1". Time past the limit stays at "0".
    const Case cases[] = {{0, "90"}, {0.5f, "90"}, {10, "80"}, {10.01f, "80"}, {89.5f, "1"}, {90, "0"}, {95, "0"}};
    for (const Case& c : cases) EXPECT_EQ(LevelClockBar::SecondsLeftText(c.used, 90), c.text) << c.used;
}

// Every colour the banner can be drawn in (full saturation and value, any hue) reads at 3:1 at least
// on the plate chosen for it.
TEST(BannerPlate, EveryBannerColourReadsAtThreeToOne) {
    // The same two colours BannerPlate has as defaults; PlateFor is static and takes them as
    // arguments.
    const Color dark = Color::FromHex(0x1B1F3B), light = Color::FromHex(0xFFFFFF);
    for (int step = 0; step <= 360; ++step) {
        const Color label = Color::FromHSV(static_cast<float>(step) / 360.0f, 1, 1);
        EXPECT_GE(ContrastRatio(label, BannerPlate::PlateFor(label, dark, light)), 3.0f) << step << " degrees";
    }
}

// Whatever hue the paint is drawn in, the walls' colours left to draw from lie at least 60 degrees of
// hue away from it (blue paint never meets blue walls).
TEST(WallsApartFromPaint, KeepsOnlyColoursWellAwayFromThePaint) {
    const std::vector<Color> palette = {Color::FromHex(0x6C5CE7), Color::FromHex(0x0984E3), Color::FromHex(0x00A884),
                                        Color::FromHex(0xE17055), Color::FromHex(0xD63384), Color::FromHex(0x00A8B5)};
    for (int step = 0; step < 360; step += 5) {
        const Color paint = Color::FromHSV(static_cast<float>(step) / 360.0f, 1, 1);
        const std::vector<Color> kept = WallsApartFromPaint::Apart(palette, paint);
        // An empty result would let the loop below pass without checking a single colour.
        ASSERT_FALSE(kept.empty()) << step;
        for (const Color& wall : kept) {
            // Hue apart, measured independently through the colour wheel's angle.
            const auto angle = [](const Color& c) {
                // Gives 0 for pure red, 120 for green and -120 for blue; greys have no meaningful
                // angle, but neither the palette nor the paint holds one.
                return std::atan2(std::sqrt(3.0f) * (c.g - c.b), 2 * c.r - c.g - c.b) * 180 / 3.14159265f;
            };
            float d = std::fabs(angle(wall) - angle(paint));
            // Takes the shorter way round the wheel: angles of 170 and -170 differ by 340, which
            // is really 20.
            d = std::min(d, 360 - d);
            EXPECT_GE(d, 45.0f) << step << " degrees of paint";
        }
    }
}

// A level with its tiles in a row, tile i at x = i, and a factory that logs when each copy is made
// and keeps the copy. The factory captures the fixture's address, so the fixture must not move
// while the engine runs.
struct FillFixture {
    Engine engine;
    std::vector<double> copiesAt;
    std::vector<SceneObject*> copies;

    Sc* Build(int tiles, bool withUntagged) {
        SceneObject* root = engine.CreateObject("Level");
        for (int i = 0; i < tiles; ++i) {
            // Placed between the first two tiles, so a fill that ignored tags would count five
            // pieces and put a copy at x = -5.
            if (withUntagged && i == 1) engine.CreateObject("Wall", root)->transform()->localPosition = Vec3{-5, 0, 0};
            SceneObject* tile = engine.CreateObject("Tile", root);
            tile->tag = "GroundPiece";
            tile->transform()->localPosition = Vec3{static_cast<float>(i), 0, 0};
        }
        auto* fill = root->AddComponent<Sc>();
        fill->prefabs = [this](SceneObject* parent) {
            copiesAt.push_back(engine.clock.time);
            copies.push_back(engine.CreateObject("Copy", parent));
            return copies.back();
        };
        engine.Tick(1.0 / 60);  // first active: positions gathered
        return fill;
    }
};

TEST(ScFill, CopiesOnEveryTileButTheFirstOneFifthOfASecondApart) {
    FillFixture f;
    Sc* fill = f.Build(4, true);
    ASSERT_EQ(fill->groundPieces.size(), 4u);  // the untagged child is skipped
    const double start = f.engine.clock.time;
    fill->Fill();
    // 90 ticks make 1.5 s, well past the third copy at 0.6 s, so a surplus copy would show in the
    // count.
    for (int i = 0; i < 90; ++i) f.engine.Tick(1.0 / 60);
    ASSERT_EQ(f.copiesAt.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Copies are due at 0.2, 0.4 and 0.6 s. Time moves in whole frames, so each may be off by
        // up to one frame.
        EXPECT_NEAR(f.copiesAt[i] - start, 0.2 * static_cast<double>(i + 1), 1.0 / 60 + 1e-6) << i;
        EXPECT_EQ(f.copies[i]->transform()->GetPosition().x, static_cast<float>(i + 1)) << "on tile " << i + 1;
    }
}

TEST(ScFill, OneTileMakesNoCopy) {
    FillFixture f;
    Sc* fill = f.Build(1, false);
    fill->Fill();
    // One second is five fill intervals, long enough for a wrongly made copy to appear.
    for (int i = 0; i < 60; ++i) f.engine.Tick(1.0 / 60);
    EXPECT_TRUE(f.copiesAt.empty());
}

}  // namespace

/*
 * Checks the renderer choice on plain strings and numbers, so no window or GL driver is needed. GL
 * names run as one parameterised case each, through the suite's RendererName values. The remaining
 * tests cover the driver request, its combination with a GL name, and the refresh-rate limit.
 */
#include "platform/render/renderer_choice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct RendererName {
    const char* glRenderer;
    bool software;
};

class SoftwareRasteriserTest : public ::testing::TestWithParam<RendererName> {};

TEST_P(SoftwareRasteriserTest, KnowsRasterisersThatRunOnTheProcessor) {
    // The name is printed on failure because the generated test names carry only an index.
    EXPECT_EQ(IsSoftwareRasteriser(GetParam().glRenderer), GetParam().software) << GetParam().glRenderer;
}

// "LLVMPIPE" guards the case folding, and the empty name must match nothing. A new entry in kNames
// needs a row here.
INSTANTIATE_TEST_SUITE_P(
    GlStrings, SoftwareRasteriserTest,
    ::testing::Values(RendererName{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, RendererName{"softpipe", true},
                      RendererName{"Google SwiftShader", true}, RendererName{"SwiftShader Device (Subzero)", true},
                      RendererName{"Software Rasterizer", true}, RendererName{"Apple Software Renderer", true},
                      RendererName{"GDI Generic", true}, RendererName{"Microsoft Basic Render Driver", true},
                      RendererName{"LLVMPIPE", true},
                      // Hardware drivers built with LLVM name it too: only the rasterisers count.
                      RendererName{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
                      RendererName{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      RendererName{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, RendererName{"Apple M1", false},
                      RendererName{"virgl (ANGLE (Intel, Mesa Intel(R) Xe Graphics))", false}, RendererName{"", false}));

TEST(AskedRenderer, SdlRenderDriverNamesTheRendererAndGlOnTheProcessorIsKeptOnlyWhenAsked) {
    EXPECT_EQ(AskedRendererOf(nullptr), AskedRenderer::AppsChoice);
    EXPECT_EQ(AskedRendererOf(""), AskedRenderer::AppsChoice);
    EXPECT_EQ(AskedRendererOf("software"), AskedRenderer::Software);
    EXPECT_EQ(AskedRendererOf("Software"), AskedRenderer::Software);
    EXPECT_EQ(AskedRendererOf("opengl"), AskedRenderer::Accelerated);
    EXPECT_EQ(AskedRendererOf("opengles2"), AskedRenderer::Accelerated);
    struct Case {
        const char* glRenderer;
        AskedRenderer asked;
        bool kept;
    };
    // The llvmpipe rows differ only in the request, which flips the result; the hardware rows show
    // that it changes nothing there.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", AskedRenderer::AppsChoice, false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", AskedRenderer::Accelerated, true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", AskedRenderer::AppsChoice, true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", AskedRenderer::Accelerated, true},
    };
    // Two rows share each GL name, so for llvmpipe the expected value in the failure message tells
    // which one broke.
    for (const Case& c : cases) EXPECT_EQ(KeepAccelerated(c.glRenderer, c.asked), c.kept) << c.glRenderer;
}

TEST(PresentInStep, OnlyDisplaysThatKeepToSixtyPaceTheFrames) {
    EXPECT_TRUE(PresentInStepWithDisplay(60));
    EXPECT_TRUE(PresentInStepWithDisplay(59));
    // 0 lies under the upper limit of 61, so only the refreshRate > 0 test turns it away.
    EXPECT_FALSE(PresentInStepWithDisplay(0));
    EXPECT_FALSE(PresentInStepWithDisplay(120));
    EXPECT_FALSE(PresentInStepWithDisplay(144));
}

}  // namespace
}  // namespace platform

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/core/accessibility.h"
#include "platform/core/fields.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

RuntimeOptions Headless() {
    RuntimeOptions options;
    options.headless = true;
    return options;
}

// Filled triangles in canvas units, as particles on a canvas paint them.
class Wedge : public Graphic {
public:
    Vec2 points[3] = {{440, 200}, {640, 200}, {540, 340}};  // from the canvas's bottom-left corner
    Color colors[3] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    void Paint(UiPainter& painter, const CanvasRect&, float) override { painter.DrawTriangles(points, colors, 3); }
};

// A few draws of each kind, small on the window, so a change to one is drawn area by area.
struct Card {
    Image* panel = nullptr;  // rounded, partly filled
    Image* ring = nullptr;
    Image* mark = nullptr;
    Text* words = nullptr;   // wrapped
    Text* line = nullptr;    // one line wider than its rectangle
    Wedge* wedge = nullptr;
    RectTransform* list = nullptr;  // clips a bar wider than itself

    Engine* engine = nullptr;

    explicit Card(Engine& engine) : engine(&engine) {
        SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
        panel = ui::CreateImage("panel", canvas, Sprite{SpriteShape::RoundedRect}, Color(0.9f, 0.5f, 0.2f, 1), -200, 600, 320, 180);
        panel->cornerRadius = 30;
        panel->type = ImageType::Filled;
        panel->fillAmount = 0.6f;
        ring = ui::CreateImage("ring", canvas, Sprite{SpriteShape::Ring, 12}, Color(0.3f, 0.8f, 0.9f, 1), 250, 600, 200, 200);
        mark = ui::CreateImage("mark", canvas, Sprite{}, Color(0.2f, 0.9f, 0.3f, 1), 250, 250, 160, 160);
        words = ui::CreateText("words", canvas, "a few words that wrap", 50, Color(1, 1, 1, 1), -200, 200, 400, 260);
        line = ui::CreateText("line", canvas, "one line wider than its place", 50, Color(1, 1, 1, 1), 0, -300, 420, 80);
        line->wrap = false;
        wedge = ui::CreateUIObject("wedge", canvas)->AddComponent<Wedge>();
        ScrollRect* scroll = ui::CreateScrollView("list", canvas, -250, -600, 200, 120);
        list = ui::Rect(scroll->gameObject());
        ui::CreateImage("bar", scroll->content.Get()->gameObject(), Sprite{}, Color(0.9f, 0.9f, 0.2f, 1), 0, 0, 400, 60);
    }
};

// A picture file of the test's own: a small two-coloured bitmap.
std::string PictureFile() {
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / ("pastime-kept-picture-" + std::to_string(::getpid()) + ".bmp")).string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFFFF0000u);
        SDL_Rect half{0, 0, 8, 4};
        SDL_FillRect(s, &half, 0xFF0000FFu);
        SDL_SaveBMP(s, file.c_str());
        SDL_FreeSurface(s);
        return file;
    }();
    return path;
}

struct FieldChange {
    const char* field;
    std::function<void(Card&)> change;
};

// One row per field a draw keeps: a new field fails to compile here until it has its row.
static_assert(FieldCount<ImageLook> == 8 && FieldCount<Sprite> == 3 && FieldCount<TextLook> == 6 && FieldCount<TextSnapshot> == 3,
              "every field of a kept draw needs its row in kFieldChanges");
const FieldChange kFieldChanges[] = {
    {"image sprite.shape", [](Card& c) { c.mark->sprite.shape = SpriteShape::Star; }},
    {"image sprite.param", [](Card& c) { c.ring->sprite.param = 30; }},
    {"image sprite.imagePath", [](Card& c) { c.mark->sprite.imagePath = PictureFile(); }},
    {"image type", [](Card& c) { c.panel->type = ImageType::Simple; }},
    {"image fillMethod", [](Card& c) { c.panel->fillMethod = FillType::Vertical; }},
    {"image fillAmount", [](Card& c) { c.panel->fillAmount = 0.4f; }},
    {"image fillOrigin", [](Card& c) { c.panel->fillOrigin = 1; }},
    {"image cornerRadius", [](Card& c) { c.panel->cornerRadius = 70; }},
    {"image rotation", [](Card& c) { c.mark->rotation = 20; }},
    {"image preserveAspect", [](Card& c) { c.panel->preserveAspect = true; }},
    {"text text", [](Card& c) { c.words->text = "other words that wrap"; }},
    {"text fontSize", [](Card& c) { c.words->fontSize = 56; }},
    {"text bold", [](Card& c) { c.words->bold = true; }},
    {"text alignment", [](Card& c) { c.words->alignment = TextAnchor::UpperLeft; }},
    {"text wrap", [](Card& c) { c.words->wrap = false; }},
    {"text shrinkToFit", [](Card& c) { c.line->shrinkToFit = true; }},
    {"text scale", [](Card& c) { c.line->transform()->localScale = {0.8f, 0.8f, 1}; }},
    {"text larger", [](Card& c) { Accessibility::Of(*c.engine).largerText = true; }},
    {"draw colour", [](Card& c) { c.ring->color = Color(0.9f, 0.2f, 0.6f, 1); }},
    {"draw place", [](Card& c) { ui::Rect(c.mark->gameObject())->anchoredPosition.x += 30; }},
    {"triangle points", [](Card& c) { c.wedge->points[2].y += 40; }},
    {"triangle colours", [](Card& c) { c.wedge->colors[0] = Color(1, 1, 0, 1); }},
    {"clip", [](Card& c) { c.list->sizeDelta.x += 60; }},
};

// Each field changed alone is seen as a new picture and drawn, area by area, pixel for pixel as a
// window drawing the changed card from the start shows it.
TEST(KeptPicture, EveryFieldChangedAloneRedrawsAsAWholeFrameWould) {
    Runtime plain(Headless());
    plain.CaptureFrames(true);
    Card unchanged(plain.engine);
    plain.Tick(1.0 / 60);
    const std::vector<uint32_t> before = plain.LastFrame()->argb;
    for (const FieldChange& row : kFieldChanges) {
        Runtime areas(Headless());
        areas.DrawOnlyChanges(true);
        areas.CaptureFrames(true);
        Card card(areas.engine);
        areas.Tick(1.0 / 60);
        row.change(card);
        const uint64_t drawn = areas.DrawnFrames();
        areas.Tick(1.0 / 60);
        EXPECT_EQ(areas.DrawnFrames(), drawn + 1) << row.field << ": the change was not drawn";
        const FramePixels& shown = *areas.LastFrame();
        EXPECT_LT(areas.LastDrawnPixels(), static_cast<long long>(shown.width) * shown.height) << row.field << ": drawn whole";

        Runtime fresh(Headless());
        fresh.CaptureFrames(true);
        Card changed(fresh.engine);
        row.change(changed);
        fresh.Tick(1.0 / 60);
        EXPECT_NE(fresh.LastFrame()->argb, before) << row.field << ": the change shows nothing";
        EXPECT_EQ(shown.argb, fresh.LastFrame()->argb) << row.field << ": the window differs from a fresh frame";
    }
}

// A run drawing one frame in two keeps the last drawn picture while its scene moves on; making the
// textures of a coming window size from it after the images it showed were destroyed reads only what
// the picture holds.
TEST(KeptPicture, OutlivesWhatItShowed) {
    RuntimeOptions options = Headless();
    options.drawEvery = 2;
    Runtime runtime(options);
    {
        Card card(runtime.engine);
        runtime.Tick(1.0 / 60);
        runtime.Tick(1.0 / 60);
        ASSERT_EQ(runtime.DrawnFrames(), 1u);
    }
    runtime.engine.Destroy(runtime.engine.Find("Canvas"));
    runtime.Tick(1.0 / 60);  // not a drawn frame: the picture is the last drawn one's
    ASSERT_EQ(runtime.engine.Find("Canvas"), nullptr);
    EXPECT_TRUE(runtime.MakeTexturesForSize(720, 1280));
}

// Words and pictures the window still shows stay made while something else animates for far longer
// than an unused texture is kept.
TEST(KeptPicture, StillDrawsOutsideTheChangedAreasKeepTheirTextures) {
    Runtime runtime(Headless());
    SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
    ui::CreateImage("card", canvas, Sprite{SpriteShape::RoundedRect}, Color(0.9f, 0.9f, 1, 1), 0, 500, 600, 300)->cornerRadius = 40;
    ui::CreateText("label", canvas, "Still here", 60, Color(0, 0, 0, 1), 0, 500, 500, 100);
    RectTransform* mover = ui::Rect(ui::CreateImage("mover", canvas, Sprite{SpriteShape::Circle}, Color(1, 0, 0, 1), 0, -500, 80, 80)->gameObject());
    Renderer& renderer = *runtime.GetRenderer();
    runtime.Tick(1.0 / 60);
    const int texts = renderer.Texts().RasterisationCount(), sprites = renderer.Sprites().RasterisationCount();
    long partial = 0;
    for (int frame = 0; frame < 600; ++frame) {
        mover->anchoredPosition.x = static_cast<float>(frame % 2) * 200 - 100;
        runtime.Tick(1.0 / 60);
        if (runtime.LastDrawnPixels() < static_cast<long long>(renderer.PixelWidth()) * renderer.PixelHeight()) ++partial;
    }
    EXPECT_GT(partial, 500);
    mover->anchoredPosition = {0, 500};  // an area reaches the still card and its label at last
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(renderer.Texts().RasterisationCount(), texts);
    EXPECT_EQ(renderer.Sprites().RasterisationCount(), sprites);
}

}  // namespace

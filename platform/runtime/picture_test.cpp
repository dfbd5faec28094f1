#include "platform/ui/picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/window.h"
#include "platform/runtime/draw_service.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

uint64_t SignatureOf(Engine& engine) {
    Picture picture;
    PaintCanvases(engine, picture);
    return picture.Signature();
}

// Every field a draw shows changes the signature; drawing the same again does not.
TEST(PictureSignature, ChangesWithWhatIsShownOnly) {
    Engine engine;
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    Image* image = ui::CreateImage("image", canvas, Sprite{SpriteShape::RoundedRect}, Color(1, 0, 0, 1), 0, 0, 300, 200);
    Text* text = ui::CreateText("text", canvas, "12%", 60, Color(1, 1, 1, 1), 0, 300, 400, 100);
    uint64_t before = SignatureOf(engine);
    EXPECT_EQ(SignatureOf(engine), before);

    struct Change {
        const char* what;
        std::function<void()> apply, undo;
    };
    const Change changes[] = {
        {"text", [&] { text->text = "13%"; }, [&] { text->text = "12%"; }},
        {"font size", [&] { text->fontSize = 61; }, [&] { text->fontSize = 60; }},
        {"colour", [&] { image->color = Color(1, 0, 0, 0.9f); }, [&] { image->color = Color(1, 0, 0, 1); }},
        {"fill", [&] { image->type = ImageType::Filled; image->fillAmount = 0.5f; },
         [&] { image->type = ImageType::Simple; image->fillAmount = 1; }},
        {"place", [&] { ui::Rect(image->gameObject())->anchoredPosition.x = 1; },
         [&] { ui::Rect(image->gameObject())->anchoredPosition.x = 0; }},
        {"scale", [&] { image->transform()->localScale = Vec3(0.9f, 0.9f, 0.9f); },
         [&] { image->transform()->localScale = Vec3::One(); }},
        {"rotation", [&] { image->rotation = 5; }, [&] { image->rotation = 0; }},
        {"hidden", [&] { image->gameObject()->SetActive(false); }, [&] { image->gameObject()->SetActive(true); }},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_NE(SignatureOf(engine), before) << change.what;
        change.undo();
        EXPECT_EQ(SignatureOf(engine), before) << change.what;
    }
}

// Skipping what opaque drawing hides leaves every pixel as it was: shadows under cards, a dimmer
// under a panel, a clipped list, a translucent card and a turned one.
TEST(PictureHidden, DrawsTheSamePixelsWithLess) {
    Engine engine;
    Window window;
    ASSERT_TRUE(window.Open(true));
    Renderer& renderer = window.GetRenderer();
    DrawService service(renderer);
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    for (int i = 0; i < 4; ++i)
        ui::CreateButton("card" + std::to_string(i), canvas, "Card", ui::palette::panel, 0, 600 - 260.0f * i, 900, 220, 60);
    ui::CreateIconButton("round", canvas, SpriteShape::Gear, ui::palette::secondary, 400, 850, 140);
    // Discs on a card, as the menu's play buttons sit: the card's fill leaves out the part under each,
    // which must stay clear of the disc's soft edge whatever its size and place.
    for (int i = 0; i < 4; ++i)
        ui::CreateImage("disc" + std::to_string(i), canvas, Sprite{SpriteShape::Circle}, ui::palette::primary,
                        -370 + 245.3f * i, 600 - 260.0f * i + 1.7f * i, 110 + 13.0f * i, 110 + 13.0f * i);
    ui::CreateImage("glass", canvas, Sprite{SpriteShape::RoundedRect}, Color(1, 1, 1, 0.5f), -200, 400, 300, 300);
    ui::CreateImage("turned", canvas, Sprite{SpriteShape::Square}, Color(0, 1, 0, 1), 200, 300, 200, 200)->rotation = 30;
    ScrollRect* list = ui::CreateScrollView("list", canvas, 0, -700, 800, 300);
    for (int i = 0; i < 3; ++i)
        ui::CreateImage("row" + std::to_string(i), list->content.Get()->gameObject(), Sprite{SpriteShape::Square}, Color(0, 0, 1, 1), 0,
                        -100.0f * i, 800, 150);
    ui::CreateImage("buried", canvas, Sprite{SpriteShape::Circle}, Color(1, 1, 0, 1), 300, -700, 150, 150);
    ui::CreateButton("beneath", canvas, "Beneath", ui::palette::primary, 0, -100, 400, 150, 50);
    ui::CreateImage("dimmer", canvas, Sprite{}, Color(0, 0, 0, 0.55f), 0, 0, 1080, 1920);
    ui::CreatePanel("panel", canvas, ui::palette::panel, 0, 0, 860, 820);
    ui::CreateImage("cover", canvas, Sprite{SpriteShape::Square}, Color(0.2f, 0.3f, 0.4f, 1), 0, -700, 900, 200);
    engine.Tick(1.0 / 60);

    FramePixels whole, culled;
    Picture everything;
    PaintCanvases(engine, everything);
    renderer.BeginFrame();
    everything.PlayInto(service);
    ASSERT_TRUE(renderer.ReadPixels(whole));
    renderer.EndFrame();

    Picture picture;
    PaintCanvases(engine, picture);
    picture.FindHidden(renderer.CanvasScale());
    renderer.BeginFrame();
    picture.PlayInto(service);
    ASSERT_TRUE(renderer.ReadPixels(culled));
    renderer.EndFrame();

    ASSERT_EQ(whole.argb.size(), culled.argb.size());
    // Exact, but for the shadows left out under the 96% cards: a level or two of blending's rounding there.
    int worst = 0;
    for (size_t i = 0; i < whole.argb.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>(whole.argb[i] >> shift & 0xFF) - static_cast<int>(culled.argb[i] >> shift & 0xFF)));
    EXPECT_LE(worst, 3);
    // Under the 96% panel only the button's shadow goes whole; the opaque cover hides the buried disc.
    EXPECT_GE(picture.SkippedCount(), 2u);
}

TEST(PictureHidden, OnlyOpaqueUnturnedCoversHide) {
    Engine engine;
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    ui::CreateImage("under", canvas, Sprite{}, Color(1, 0, 0, 1), 0, 0, 200, 200);
    Image* over = ui::CreateImage("over", canvas, Sprite{}, Color(0, 0, 1, 1), 0, 0, 400, 400);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool hidden;
    };
    const Case cases[] = {
        {"opaque square", [] {}, true},
        {"translucent", [&] { over->color.a = 0.9f; }, false},
        {"turned", [&] { over->rotation = 10; }, false},
        {"partly filled", [&] { over->type = ImageType::Filled; over->fillAmount = 0.99f; }, false},
        {"a picture file", [&] { over->sprite.imagePath = "x.png"; }, false},
        {"rounded, under its arms", [&] { over->sprite.shape = SpriteShape::RoundedRect; over->cornerRadius = 36; }, true},
        {"rounded, reaching its corners", [&] { over->sprite.shape = SpriteShape::RoundedRect; over->cornerRadius = 190; }, false},
    };
    for (const Case& c : cases) {
        over->sprite = Sprite{};
        over->color = Color(0, 0, 1, 1);
        over->rotation = 0;
        over->type = ImageType::Simple;
        over->fillAmount = 1;
        over->cornerRadius = 0;
        c.set();
        Picture picture;
        PaintCanvases(engine, picture);
        picture.FindHidden(0.5f);
        EXPECT_EQ(picture.SkippedCount(), c.hidden ? 1u : 0u) << c.what;
    }
}

// A backdrop's bands each cover a strip; together they hide a card lying across several (the menu's
// pulsing cards under the loading screen), where they overlap and share their edges.
TEST(PictureHidden, OverlappingBandsHideWhatLiesAcrossThem) {
    struct Case {
        const char* what;
        float secondY, secondWidth;
        bool hidden;
    };
    const Case cases[] = {
        {"overlapping, same width", 190, 1080, true},
        {"only touching", 200, 1080, false},
        {"overlapping, narrower", 190, 1000, false},
    };
    for (const Case& c : cases) {
        Engine engine;
        SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
        ui::CreateImage("card", canvas, Sprite{SpriteShape::RoundedRect}, Color(1, 1, 1, 1), 0, 200, 600, 300)->cornerRadius = 30;
        ui::CreateImage("band0", canvas, Sprite{}, Color(0, 0, 0.3f, 1), 0, 100, 1080, 200);
        ui::CreateImage("band1", canvas, Sprite{}, Color(0, 0, 0.4f, 1), 0, 100 + c.secondY, c.secondWidth, 200);
        Picture picture;
        PaintCanvases(engine, picture);
        picture.FindHidden(0.5f);
        EXPECT_EQ(picture.SkippedCount(), c.hidden ? 1u : 0u) << c.what;
    }
}

// An interactive window draws only frames that show something new, or that a layer asks for.
TEST(DrawOnlyChanges, PresentsNewPicturesOnly) {
    RuntimeOptions options;
    options.headless = true;
    Runtime runtime(options);
    runtime.DrawOnlyChanges(true);
    SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
    Text* label = ui::CreateText("label", canvas, "1", 60, Color(1, 1, 1, 1), 0, 0, 400, 100);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), 1u);
    runtime.Tick(1.0 / 60);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), 1u);
    EXPECT_FALSE(IdleWait(runtime.LastActivity(), 0.3).has_value());

    label->text = "2";
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), 2u);
    EXPECT_EQ(IdleWait(runtime.LastActivity(), 0.3), 0.0);  // one more frame to see what follows

    ScaleTo(label->transform(), 0.5f, 0.1f);
    for (int i = 0; i < 12; ++i) runtime.Tick(1.0 / 60);
    uint64_t afterTween = runtime.DrawnFrames();
    EXPECT_GE(afterTween, 2u + 6u);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), afterTween);

    runtime.engine.RequestFrame();
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), afterTween + 1);

    runtime.DrawOnlyChanges(false);
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(runtime.DrawnFrames(), afterTween + 2);
}

// Left alone, a pulsing button finishes its round and rests, so the window stops drawing; the next
// input wakes it, and a window that loses the focus rests it at once.
TEST(RestWhenIdle, DecorationStopsDrawingUntilInput) {
    RuntimeOptions options;
    options.headless = true;
    Runtime runtime(options);
    runtime.DrawOnlyChanges(true);
    runtime.RestWhenIdle(2.5);
    SceneObject* canvas = ui::CreateCanvas(runtime.engine, "Canvas")->gameObject();
    Image* card = ui::CreateImage("card", canvas, Sprite{}, Color(1, 0, 0, 1), 0, 0, 400, 400);
    ScaleTo(card->transform(), 0.9f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetIdleRest();
    auto runFor = [&](double seconds) {
        uint64_t before = runtime.DrawnFrames();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            runtime.PollEvents();
            runtime.Tick(1.0 / 60);
        }
        return runtime.DrawnFrames() - before;
    };
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };

    EXPECT_GT(runFor(2.4), 130u);  // pulsing while someone may be watching
    EXPECT_GT(runFor(1.7), 80u);   // resting from 2.5 s: the round in progress finishes at 4 s
    EXPECT_EQ(runFor(3), 0u);      // at rest, nothing is drawn
    EXPECT_FLOAT_EQ(card->transform()->localScale.x, 1.0f);
    EXPECT_FALSE(IdleWait(runtime.LastActivity(), 0.3).has_value());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    push(motion);
    EXPECT_GT(runFor(1), 50u);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    runFor(2.1);
    EXPECT_EQ(runFor(1), 0u);
}

}  // namespace

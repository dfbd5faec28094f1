// Every text of every screen reads against what is drawn beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene_list.h"
#include "code_breaking/input_handler.h"
#include "code_breaking/main_game_contoller.h"
#include "falling_ball/game_manager.h"
#include "four_in_a_row/four_in_a_row.h"
#include "four_in_a_row/testing/board_picture.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/level_complete_time.h"
#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/runtime/draw_service.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_builder.h"
#include "shell/constant.h"
#include "shell/game_catalog.h"
#include "shell/google_ad_manager.h"
#include "shell/panel_loading_bar.h"
#include "shell/shell_assets.h"
#include "tic_tac_toe/tic_tac_toe.h"
#include "tic_tac_toe/tic_tac_toe_ui.h"

namespace {

using namespace platform;

constexpr float kReadable = 4.5f;

// A text as the player sees it: where its letters sit and what lies beneath them there.
struct ShownText {
    std::string name;
    std::string text;
    Vec2 at;
    Color color;  // as drawn, alpha included
    Color under;  // opaque
    float Ratio() const { return ContrastRatio(Over(color, under), under); }
};

// Records a frame's interface drawing and answers, for each text, the colour beneath the middle of
// its letters: the filled images drawn earlier that cover that point, each laid over what is under it
// by its opacity, on the background gradient of the visible area.
class BeneathPainter : public UiPainter {
public:
    BeneathPainter(CanvasRect visible, std::vector<std::string> blinking, std::optional<Color> world)
        : visible(visible), blinking(std::move(blinking)), world(world) {}

    void DrawImage(const Image& image, const CanvasRect& rect, Color color) override {
        // Outlined glyphs, icons in their own colours and pictures are not surfaces that text sits on.
        switch (image.sprite.shape) {
            case SpriteShape::Square:
            case SpriteShape::RoundedRect:
            case SpriteShape::Circle:
            case SpriteShape::Shadow: break;
            default: return;
        }
        if (!image.sprite.imagePath.empty()) return;
        CanvasRect shown = rect;
        if (image.type == ImageType::Filled) {
            float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
            if (image.fillMethod == FillType::Horizontal) {
                if (image.fillOrigin == 1) shown.x += shown.width * (1 - amount);
                shown.width *= amount;
            } else if (image.fillMethod == FillType::Vertical) {
                if (image.fillOrigin == 1) shown.y += shown.height * (1 - amount);
                shown.height *= amount;
            } else if (image.fillMethod == FillType::Radial360 && amount < 1) {
                return;  // a pie covers no one point for sure
            }
        }
        fills.push_back({shown, color, image.sprite.shape, image.cornerRadius, image.rotation, clips});
    }

    void DrawText(const Text& text, const CanvasRect& rect, Color color) override {
        if (text.text.find_first_not_of(" \n") == std::string::npos) return;
        Vec2 at = LettersMiddle(text, rect);
        if (!visible.Contains(at)) return;
        for (const CanvasRect& clip : clips)
            if (!clip.Contains(at)) return;
        // A text that blinks by its game's rule is judged at its brightest.
        if (std::find(blinking.begin(), blinking.end(), text.gameObject()->name) != blinking.end()) color.a = 1;
        shown.push_back({text.gameObject()->name, text.text, at, color, Beneath(at)});
    }

    void PushClip(const CanvasRect& rect) override { clips.push_back(rect); }
    void PopClip() override {
        if (!clips.empty()) clips.pop_back();
    }

    std::vector<ShownText> shown;

private:
    struct Fill {
        CanvasRect rect;
        Color color;
        SpriteShape shape;
        float radius;
        float rotation;
        std::vector<CanvasRect> clips;

        bool Covers(Vec2 p) const {
            for (const CanvasRect& clip : clips)
                if (!clip.Contains(p)) return false;
            Vec2 c = rect.Center();
            float dx = p.x - c.x, dy = p.y - c.y;
            if (rotation != 0) {
                float a = -rotation * 3.14159265f / 180.0f;
                float rx = dx * std::cos(a) - dy * std::sin(a);
                dy = dx * std::sin(a) + dy * std::cos(a);
                dx = rx;
            }
            float hw = rect.width / 2, hh = rect.height / 2;
            if (hw <= 0 || hh <= 0 || std::fabs(dx) > hw || std::fabs(dy) > hh) return false;
            if (shape == SpriteShape::Circle) return (dx * dx) / (hw * hw) + (dy * dy) / (hh * hh) <= 1;
            if (shape == SpriteShape::Square) return true;
            float r = std::min(radius, std::min(hw, hh));
            float ox = std::fabs(dx) - (hw - r), oy = std::fabs(dy) - (hh - r);
            return ox <= 0 || oy <= 0 || ox * ox + oy * oy <= r * r;
        }
    };

    // The letters' middle: the rectangle's, moved towards the side the text keeps to by its
    // alignment, with the line's width guessed from the font size.
    static Vec2 LettersMiddle(const Text& text, const CanvasRect& rect) {
        size_t longest = 0, line = 0;
        for (char ch : text.text) {
            if (ch == '\n') line = 0;
            else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) longest = std::max(longest, ++line);
        }
        const float size = text.fontSize * Accessibility::Of(text.GetEngine()).TextGrowth(text.fontSize);
        float width = std::min(rect.width, 0.55f * size * static_cast<float>(longest));
        int lines = 1 + static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
        float height = std::min(rect.height, 1.2f * size * static_cast<float>(lines));
        int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        Vec2 at = rect.Center();
        if (column == 0) at.x = rect.x + width / 2;
        if (column == 2) at.x = rect.x + rect.width - width / 2;
        if (row == 0) at.y = rect.y + rect.height - height / 2;
        if (row == 2) at.y = rect.y + height / 2;
        return at;
    }

    Color Beneath(Vec2 p) const {
        float t = std::clamp((visible.y + visible.height - p.y) / visible.height, 0.0f, 1.0f);
        Color under = world ? *world : ui::palette::backgroundTop.Lerp(ui::palette::backgroundBottom, t);
        for (const Fill& fill : fills)
            if (fill.Covers(p)) under = Over(fill.color, under);
        return under;
    }

    CanvasRect visible;
    std::vector<std::string> blinking;
    std::optional<Color> world;
    std::vector<Fill> fills;
    std::vector<CanvasRect> clips;
};

// Colours that a game's rules name for a text, kept though they read less well.
bool FixedByTheRules(const ShownText& shown) {
    const Color& c = shown.color;
    // Four in a row's turn line is red on the player's turn.
    if (shown.name == "txtWhoseTurn" && c == Color(1, 0, 0, 1)) return true;
    // The paint maze's banner takes a hue drawn at full saturation and value each level; the ribbon
    // beneath it keeps it at 3:1, a large title's measure.
    if (shown.name == "txtComplete") {
        float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        return high > 0.999f && low < 0.001f && shown.Ratio() >= 3.0f;
    }
    return false;
}

struct ScreenState {
    const char* name;
    std::function<void(SceneDriver&)> reach;
    bool placeholders = false;  // the build's scene list without the games' own builders
    std::vector<std::string> blinking;  // texts that fade out and in by the game's rule
    // The brightest the 3D world drawn beneath the canvas can show under a text, where the screen
    // leaves it showing through; none: the background gradient.
    std::optional<Color> world;
};

void Open(SceneDriver& driver, int scene) {
    PanelLoadingBar::ThisLaunch(driver.GetEngine()).isGameLoaded = true;
    driver.LoadScene(0);
    driver.Frames(1);
    if (scene != 0) {
        driver.LoadScene(scene);
        driver.Frames(2);
    }
}

void Tapped(SceneDriver& driver, const std::string& name) { ASSERT_TRUE(driver.Tap(name)) << name; }

// An interstitial once its cross shows; the house advertisements promote each game in turn.
void ShowInterstitial(SceneDriver& driver, int creative) {
    driver.Wait(1.0);  // the advertisements load
    for (int i = 0; i <= creative; ++i) {
        ASSERT_NE(GoogleAdManager::Instance.Get(driver.GetEngine()), nullptr);
        GoogleAdManager::Instance.Get(driver.GetEngine())->ShowInterestitialAD();
        for (int f = 0; f < 300 && !driver.Find("btnCloseAd"); ++f) driver.Frames(1);
        ASSERT_TRUE(driver.Find("btnCloseAd"));  // found only while shown
        if (i < creative) {
            Tapped(driver, "btnCloseAd");
            driver.Wait(1.0);
        }
    }
}

// Four in a row: a board one move from its end, then that move (and the reply) played out.
void FourInARowEnding(SceneDriver& driver, const std::array<std::string_view, FIAR::row_count>& board, int column,
                      double wait) {
    Open(driver, 1);
    Tapped(driver, "btnPlay");
    FourInARow::Instance.Get(driver.GetEngine())->Board = FIAR::testing::GridFromPicture(board);
    Tapped(driver, "Buttons" + std::to_string(column));
    driver.Wait(wait);
}

// Tic-tac-toe: a position one move from its end, then that move.
void TicTacToeEnding(SceneDriver& driver, const tic_tac_toe::Grid& position, int move) {
    Open(driver, 2);
    Tapped(driver, "btnPlay");
    for (int f = 0; f < 300 && (TicTacToe::Instance.Get(driver.GetEngine())->Player() != tic_tac_toe::kHuman || TicTacToe::Instance.Get(driver.GetEngine())->IsOpening()); ++f)
        driver.Frames(1);
    TicTacToe::Instance.Get(driver.GetEngine())->Board = position;
    Tapped(driver, "Cells" + std::to_string(move));
    driver.Wait(2.5);
}

// The code-breaking puzzle: the wheels turned to a guess, then submitted.
void Guess(SceneDriver& driver, const std::string& guess) {
    MainGameContoller* game = MainGameContoller::Instance.Get(driver.GetEngine());
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 4; ++i) {
        const int target = guess[static_cast<size_t>(i)] - '0';
        auto number = [&] { return game->inputHandlderList.at(static_cast<size_t>(i))->number; };
        for (int k = 0; k < 12 && number() != target; ++k) Tapped(driver, "btnUpper" + std::to_string(i));
    }
    Tapped(driver, "btnSubmit");
}

void PaintEveryTile(SceneDriver& driver) {
    for (GroundPiece* piece : driver.GetEngine().FindObjectsOfType<GroundPiece>())
        if (!piece->isColored) piece->Colored(Color(1, 0, 0, 1));
}


// The falling ball's ball, the brightest thing of its world.
constexpr Color kBallYellow = Color::FromHex(0xFFD54F);

std::vector<ScreenState> States() {
    using A = std::array<std::string_view, FIAR::row_count>;
    constexpr int32_t E = tic_tac_toe::kEmpty, H = tic_tac_toe::kHuman, I = tic_tac_toe::kAi;
    std::vector<ScreenState> states = {
        {"MenuLoading", [](SceneDriver& d) {
             d.LoadScene(0);
             d.Wait(2.0);
         }},
        {"Menu", [](SceneDriver& d) { Open(d, 0); d.Wait(1.0); }},
        {"MenuSettings", [](SceneDriver& d) { Open(d, 0); Tapped(d, "btnSetting"); d.Wait(1.5); }},
        {"FourInARowMenu", [](SceneDriver& d) { Open(d, 1); d.Wait(0.5); }},
        {"FourInARowYourTurn", [](SceneDriver& d) { Open(d, 1); Tapped(d, "btnPlay"); d.Wait(0.5); }},
        {"FourInARowAiTurn", [](SceneDriver& d) { Open(d, 1); Tapped(d, "btnPlay"); Tapped(d, "Buttons3"); d.Wait(0.3); }},
        {"FourInARowLevels", [](SceneDriver& d) { Open(d, 1); Tapped(d, "btnPlay"); Tapped(d, "btnDifficulty"); d.Wait(0.5); }},
        {"FourInARowDrawer", [](SceneDriver& d) { Open(d, 1); Tapped(d, "btnPlay"); Tapped(d, "btnOpenColorDrawer"); d.Wait(1.2); }},
        {"FourInARowWin", [](SceneDriver& d) {
             FourInARowEnding(d, A{".......", ".......", ".......", ".......", "oo.....", "xxx...."}, 3, 2.5);
         }},
        {"FourInARowLoss", [](SceneDriver& d) {
             FourInARowEnding(d, A{".......", ".......", ".......", "o......", "o......", "oxx...."}, 6, 3.5);
         }},
        {"FourInARowDraw", [](SceneDriver& d) {
             FourInARowEnding(d, A{"oo.xoox", "xxooxxo", "ooxxoox", "xxooxxo", "ooxxoox", "xxooxxo"}, 2, 2.5);
         }},
        {"TicTacToeMenu", [](SceneDriver& d) { Open(d, 2); d.Wait(0.5); }},
        {"TicTacToePlaying", [](SceneDriver& d) { Open(d, 2); Tapped(d, "btnPlay"); d.Wait(2.0); }},
        {"TicTacToeWin", [=](SceneDriver& d) { TicTacToeEnding(d, {{{H, H, E}, {I, I, E}, {E, E, E}}}, 2); }},
        {"TicTacToeLoss", [=](SceneDriver& d) { TicTacToeEnding(d, {{{I, I, E}, {H, H, E}, {E, E, E}}}, 8); }},
        {"TicTacToeDraw", [=](SceneDriver& d) { TicTacToeEnding(d, {{{H, I, H}, {H, I, I}, {I, H, E}}}, 8); }},
        {"CodeStart", [](SceneDriver& d) { Open(d, 3); d.Wait(0.5); }},
        {"CodeHistory", [](SceneDriver& d) {
             Open(d, 3);
             const std::string pin = MainGameContoller::Instance.Get(d.GetEngine())->pinNumber;
             // One of each hint: the first digit in place, the second elsewhere, the rest absent.
             // Made from the two characters: GCC 12 takes the sum of two temporary strings at -O2 for an
             // overlapping copy (-Wrestrict).
             std::string guess{pin.at(0), pin.at(2)};
             for (char digit = '0'; guess.size() < 4; ++digit)
                 if (pin.find(digit) == std::string::npos && guess.find(digit) == std::string::npos) guess += digit;
             Guess(d, guess);
             d.Wait(1.0);
         },
         false, {"txtHint"}},
        {"CodeHelp", [](SceneDriver& d) { Open(d, 3); Tapped(d, "btnGameHelp"); d.Wait(1.0); }},
        {"CodeFailed", [](SceneDriver& d) {
             Open(d, 3);
             for (int i = 0; i < 5; ++i) Guess(d, std::string(4, static_cast<char>('0' + i)));
             d.Wait(1.5);
         },
         false, {"txtHint"}},
        {"CodeSolved", [](SceneDriver& d) {
             Open(d, 3);
             Guess(d, MainGameContoller::Instance.Get(d.GetEngine())->pinNumber);
             d.Wait(2.0);
         },
         false, {"txtHint"}},
        {"CodeRewardedAd", [](SceneDriver& d) {
             Open(d, 3);
             d.Wait(1.0);
             for (int i = 0; i < 5; ++i) Guess(d, std::string(4, static_cast<char>('0' + i)));
             d.Wait(1.0);
             Tapped(d, "addPlay");
             d.Wait(2.0);
         },
         false, {"txtHint"}},
        {"PaintMazeTapToPlay", [](SceneDriver& d) { Open(d, 4); d.Wait(1.0); }},
        {"PaintMazePlaying", [](SceneDriver& d) { Open(d, 4); Tapped(d, "TapToPlay"); d.Wait(1.0); }},
        {"PaintMazeHelp", [](SceneDriver& d) { Open(d, 4); Tapped(d, "TapToPlay"); Tapped(d, "btnHelp"); d.Wait(1.0); }},
        {"PaintMazeInfo", [](SceneDriver& d) { Open(d, 4); Tapped(d, "btnHelp"); d.Wait(1.0); Tapped(d, "btnInfo"); d.Wait(1.0); }},
        {"PaintMazeComplete", [](SceneDriver& d) {
             Open(d, 4);
             Tapped(d, "TapToPlay");
             d.Frames(2);
             PaintEveryTile(d);
             d.Wait(2.5);
         }},
        {"PaintMazeTimeUp", [](SceneDriver& d) {
             Open(d, 4);
             Tapped(d, "TapToPlay");
             d.GetEngine().FindObjectOfType<LevelCompleteTime>()->timeCount = 89.9f;
             d.Wait(1.5);
         }},
        {"PaintMazeLoading", [](SceneDriver& d) { Open(d, 4); Tapped(d, "btnHome"); }},
        // The "Tap to Play" card and the bar's band sit over the shaft, whose brightest is the ball.
        {"FallingBallStart", [](SceneDriver& d) { Open(d, 5); d.Wait(1.0); }, false, {}, kBallYellow},
        {"FallingBallPlaying", [](SceneDriver& d) { Open(d, 5); Tapped(d, "tapToPlayButton"); d.Wait(1.0); }, false, {},
         kBallYellow},
        {"FallingBallHelp", [](SceneDriver& d) { Open(d, 5); Tapped(d, "btnGameHelp"); d.Wait(1.0); }, false, {}, kBallYellow},
        {"FallingBallGameOver", [](SceneDriver& d) {
             Open(d, 5);
             Tapped(d, "tapToPlayButton");
             d.Frames(10);
             Plummet::GameManager::Instance.Get(d.GetEngine())->GameOver();
             d.Wait(1.5);
         },
         false, {}, kBallYellow},
        {"WorldTestScene", [](SceneDriver& d) {
             d.LoadScene(kWorldTestSceneName);
             d.Wait(1.0);
         }},
    };
    for (int creative = 0; creative < static_cast<int>(GameCatalog().size()); ++creative)
        states.push_back({"", [creative](SceneDriver& d) { Open(d, 0); ShowInterstitial(d, creative); }, false, {}});
    for (const GameInfo& game : GameCatalog())
        states.push_back({"", [number = game.number](SceneDriver& d) { Open(d, number); d.Wait(0.5); }, true, {}});
    return states;
}

std::string StateName(const std::vector<ScreenState>& states, size_t index) {
    const ScreenState& state = states[index];
    if (*state.name) return state.name;
    size_t first = index;
    while (first > 0 && !*states[first - 1].name && states[first - 1].placeholders == state.placeholders) --first;
    return (state.placeholders ? "Placeholder" : "MenuAdvertisement") + std::to_string(index - first);
}

struct Window {
    const char* name;
    CanvasRect visible;
};
const Window kWindows[] = {{"Tall", {0, -210, 1080, 2340}}, {"Reference", {0, 0, 1080, 1920}}};

// A driver on the build's scenes, or on the games' placeholders where the screen asks for them.
std::unique_ptr<SceneDriver> DriverFor(const ScreenState& state, const RuntimeOptions& options) {
    return std::make_unique<SceneDriver>(
        [&state](Engine& e) {
            if (state.placeholders) RegisterGameScenes(e);
            else RegisterScenes(e);
            RegisterShellAssets(e.resources);
        },
        options);
}

// Every screen is checked with the player's larger text off and on.
const char* LargerTextName(bool larger) { return larger ? "LargerText" : ""; }

class TextContrast : public ::testing::TestWithParam<std::tuple<size_t, size_t, bool>> {};

TEST_P(TextContrast, EveryTextReadsOnWhatLiesBeneathIt) {
    const std::vector<ScreenState> states = States();
    const ScreenState& state = states[std::get<0>(GetParam())];
    const Window& window = kWindows[std::get<1>(GetParam())];
    RuntimeOptions options = SceneDriver::TestOptions();
    options.openWindow = false;
    const std::unique_ptr<SceneDriver> owned = DriverFor(state, options);
    SceneDriver& driver = *owned;
    CanvasArea::Of(driver.GetEngine()).visible = window.visible;
    Accessibility::Of(driver.GetEngine()).largerText = std::get<2>(GetParam());
    state.reach(driver);
    if (HasFatalFailure()) return;

    BeneathPainter painter(window.visible, state.blinking, state.world);
    PaintCanvases(driver.GetEngine(), painter);
    ASSERT_FALSE(painter.shown.empty());
    for (const ShownText& shown : painter.shown) {
        if (FixedByTheRules(shown)) continue;
        std::ostringstream where;
        where << shown.name << " \"" << shown.text << "\" #" << ToHtmlStringRGB(shown.color) << " at alpha "
              << shown.color.a << " on #" << ToHtmlStringRGB(shown.under) << " at (" << shown.at.x << ", "
              << shown.at.y << ")";
        EXPECT_GE(shown.Ratio(), kReadable) << where.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast,
                         ::testing::Combine(::testing::Range<size_t>(0, States().size()), ::testing::Range<size_t>(0, 2),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t, bool>>& info) {
                             return StateName(States(), std::get<0>(info.param)) + kWindows[std::get<1>(info.param)].name +
                                    LargerTextName(std::get<2>(info.param));
                         });

}  // namespace

namespace {

// Windows of every supported shape, the smallest of each the game is meant for: a phone page, the tall
// phones, a tablet held upright and the wide desktop windows.
struct SizedWindow {
    const char* name;
    int width, height;
};
const SizedWindow kSizedWindows[] = {{"Phone390x844", 390, 844}, {"Phone450x975", 450, 975}, {"Phone540x960", 540, 960},
                                     {"Tablet720x960", 720, 960}, {"Wide1280x720", 1280, 720}, {"Wide1680x720", 1680, 720}};
constexpr int kSmallestTextPixels = 14;
// The narrowest phone, the app's own shape and a wide window, where boxes are tightest.
const SizedWindow kFitWindows[] = {{"Phone390x844", 390, 844}, {"Phone540x960", 540, 960}, {"Wide1280x720", 1280, 720}};

class TextSize : public ::testing::TestWithParam<std::tuple<size_t, size_t, bool>> {};

// Read from the drawn frame: every text the renderer drew, at the size it drew it.
TEST_P(TextSize, NoTextIsDrawnSmallerThanItsMinimum) {
    const std::vector<ScreenState> states = States();
    const ScreenState& state = states[std::get<0>(GetParam())];
    const SizedWindow& window = kSizedWindows[std::get<1>(GetParam())];
    RuntimeOptions options = SceneDriver::TestOptions();
    options.windowWidth = window.width;
    options.windowHeight = window.height;
    const std::unique_ptr<SceneDriver> owned = DriverFor(state, options);
    SceneDriver& driver = *owned;
    Accessibility::Of(driver.GetEngine()).largerText = std::get<2>(GetParam());
    state.reach(driver);
    if (HasFatalFailure()) return;
    // A whole frame, so every text on the screen is drawn in it, not only those where something changed.
    driver.GetRuntime().DrawChangedAreasOnly(false);
    driver.Frames(1);
    const std::vector<TextRequest> drawn = driver.GetRuntime().LastFrameTexts();
    ASSERT_FALSE(drawn.empty());
    for (const TextRequest& text : drawn)
        EXPECT_GE(text.pixelSize, kSmallestTextPixels) << "\"" << text.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextSize,
                         ::testing::Combine(::testing::Range<size_t>(0, States().size()),
                                            ::testing::Range<size_t>(0, std::size(kSizedWindows)), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t, bool>>& info) {
                             return StateName(States(), std::get<0>(info.param)) + kSizedWindows[std::get<1>(info.param)].name +
                                    LargerTextName(std::get<2>(info.param));
                         });

// Plays a frame's picture through the window's drawing and compares, for each text larger text grows,
// where it lands with where it lands at its own size.
class LargerTextCheck : public Picture::Target {
public:
    explicit LargerTextCheck(Renderer& renderer) : renderer(renderer), service(renderer) {}

    void DrawText(const TextSnapshot& text, const CanvasRect& rect, Color) override {
        if (text.larger <= 1) return;
        TextSnapshot own = text;
        own.larger = 1;
        const PixelBox at = service.TextBounds(text, rect), atOwn = service.TextBounds(own, rect);
        if (at.Empty() || atOwn.Empty()) return;
        const SDL_FRect box = renderer.CanvasRectToPixels(rect.x, rect.y, rect.width, rect.height);
        auto inside = [&](const PixelBox& b) {
            // The bounds carry a pixel of margin, and placing and bounding round by up to a pixel each.
            constexpr float kSlack = 3;
            return b.x0 + kSlack >= box.x && b.y0 + kSlack >= box.y && b.x1 - kSlack <= box.x + box.w && b.y1 - kSlack <= box.y + box.h;
        };
        const std::string where = "\"" + text.look.text + "\" at (" + std::to_string(at.x0) + ", " + std::to_string(at.y0) + ")-(" +
                                  std::to_string(at.x1) + ", " + std::to_string(at.y1) + ") in (" + std::to_string(box.x) + ", " +
                                  std::to_string(box.y) + ") " + std::to_string(box.w) + " x " + std::to_string(box.h);
        // A text that fits its box at its own size still fits it larger; one that did not keeps its own size.
        if (inside(atOwn)) EXPECT_TRUE(inside(at)) << where << " runs out of its box";
        else EXPECT_EQ(at.y1 - at.y0, atOwn.y1 - atOwn.y0) << where << " grows out of a box it did not fit";
        EXPECT_GE(at.y1 - at.y0, atOwn.y1 - atOwn.y0) << where << " is drawn smaller than its own size";
    }
    void DrawImage(const ImageLook&, const CanvasRect&, Color) override {}
    void PushClip(const CanvasRect&) override {}
    void PopClip() override {}
    void DrawTriangles(const Vec2*, const Color*, int) override {}
    void SetHidden(std::optional<CanvasRect>) override {}
    PixelBox ImageBounds(const ImageLook&, const CanvasRect&) override { return {}; }
    PixelBox TextBounds(const TextSnapshot&, const CanvasRect&) override { return {}; }
    PixelBox TriangleBounds(const Vec2*, int) override { return {}; }
    PixelBox ClipBounds(const CanvasRect&) override { return {}; }

private:
    Renderer& renderer;
    DrawService service;
};

class LargerTextFit : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(LargerTextFit, EveryTextStaysInItsBoxAndNeverShrinksBelowItsOwnSize) {
    const std::vector<ScreenState> states = States();
    const ScreenState& state = states[std::get<0>(GetParam())];
    const SizedWindow& window = kFitWindows[std::get<1>(GetParam())];
    RuntimeOptions options = SceneDriver::TestOptions();
    options.windowWidth = window.width;
    options.windowHeight = window.height;
    const std::unique_ptr<SceneDriver> owned = DriverFor(state, options);
    SceneDriver& driver = *owned;
    Accessibility::Of(driver.GetEngine()).largerText = true;
    state.reach(driver);
    if (HasFatalFailure()) return;
    driver.Frames(1);
    Renderer* renderer = driver.GetRuntime().GetRenderer();
    ASSERT_NE(renderer, nullptr);
    Picture picture;
    PaintCanvases(driver.GetEngine(), picture);
    LargerTextCheck check(*renderer);
    picture.PlayInto(check);
}

INSTANTIATE_TEST_SUITE_P(Screens, LargerTextFit,
                         ::testing::Combine(::testing::Range<size_t>(0, States().size()),
                                            ::testing::Range<size_t>(0, std::size(kFitWindows))),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return StateName(States(), std::get<0>(info.param)) + kFitWindows[std::get<1>(info.param)].name;
                         });

}  // namespace

/*
 * Binds one engine to SDL: events become input state, frames become pixels, and sound and
 * vibration reach the device. A loop calls PollEvents and then Tick; two listeners hooked up in
 * the constructor do the rest, one passing presses to the interface and one drawing. Drawing runs
 * from Draw, which keeps the time budget, through DrawPicture, which builds the picture and
 * decides whether it needs showing, to DrawFrame, which redraws all or parts of the window. The
 * signature and marks of the last drawn frame carry over to the next for comparison. A runtime
 * without a window still ticks, with the drawing left out.
 */
#include "platform/runtime/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/device/rumble.h"
#include "platform/render/raster_budget.h"
#include "platform/core/accessibility.h"
#include "platform/render/window.h"
#include "platform/render/world_builder.h"
#include "platform/render/world_pass.h"
#include "platform/runtime/draw_service.h"
#include "platform/runtime/frame_decision.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {
// A tap's haptic tick: just long enough to be felt.
constexpr float kTapTickSeconds = 0.012f;

// A key with no mapping gives no value, and PollEvents drops it. Tab is the one key whose code
// depends on the modifiers at the moment of the event.
std::optional<KeyCode> KeyOf(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? KeyCode::ShiftTab : KeyCode::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_a: return KeyCode::A;
        case SDLK_d: return KeyCode::D;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_w: return KeyCode::W;
        case SDLK_s: return KeyCode::S;
        default: break;
    }
    // SDL gives the top row consecutive codes, so the distance from SDLK_0 is the digit: SDLK_7
    // gives 7.
    if (key >= SDLK_0 && key <= SDLK_9) return DigitKey(static_cast<int>(key - SDLK_0));
    // The keypad's digits are not one run of codes in SDL: 1..9 are, 0 comes after them.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return DigitKey(static_cast<int>(key - SDLK_KP_1) + 1);
    if (key == SDLK_KP_0) return KeyCode::Digit0;
    return std::nullopt;
}
// Something held changes the frame over time (the axis eases, a held press may start a drag).
bool AnyHeld(const InputState& input) {
    for (bool held : input.held)
        if (held) return true;
    for (bool held : input.keyHeld)
        if (held) return true;
    // The comparison is exact: an axis still easing back after its keys were let go counts as held
    // until it reaches zero.
    return input.axis != 0.0f;
}
}  // namespace

// The mixer member is a reference into the engine, so engine has to stay declared before it in the
// class.
Runtime::Runtime(RuntimeOptions options) : mixer(engine.Extension<Mixer>()) {
    engine.random.Seed(options.seed);
    // Zero or a negative number becomes 1, which draws every frame.
    drawEvery = std::max(1, options.drawEvery);
    if (!options.dataDir.empty()) engine.settings = Settings(options.dataDir);
    if (options.openWindow) {
        window = std::make_unique<Window>();
        // A window that fails to open is treated like one never asked for; the rest of the class
        // tests the pointer.
        if (!window->Open(options.headless, options.windowWidth, options.windowHeight)) window.reset();
    }
    if (options.audioDevice) mixer.Open(options.headless);
    RegisterSynthesisedSounds(engine.resources);
    // Made exactly when there is a window, so the drawing code may use drawService once it has
    // checked window.
    if (window) drawService = std::make_unique<DrawService>(window->GetRenderer());
    SyncCanvasArea();
    if (!options.headless) rumble = std::make_unique<Rumble>();
    // Both Handheld callbacks capture this runtime, so the destructor has to take them back.
    engine.Extension<Handheld>().SetVibrator([this] {
        // Reduced motion keeps the device's rumble and drops the shaking picture.
        if (!Accessibility::Of(engine).reducedMotion) Shake(0.35f);
        if (rumble) rumble->Vibrate(0.35f);
    });
    engine.Extension<Handheld>().SetTicker([this] {
        if (rumble) rumble->Vibrate(kTapTickSeconds);
    });

    // The order matters: the screen size and visible canvas area are brought up to date before the
    // pointer is converted, so a press in the frame of a resize lands where the player sees it.
    engine.onReadInput.AddListener(&lifetime, [this] {
        if (window) input.SetScreenSize(window->PixelWidth(), window->PixelHeight());
        SyncCanvasArea();
        input.UpdateAxis(engine.clock.unscaledDeltaTime);
        Vec2 canvas = PixelToCanvas(input.position);
        // Only button 0, the left mouse button or a finger, works the interface.
        uiEvents.Process(engine, input.wentDown[0], input.held[0], input.wentUp[0], canvas);
    });
    engine.onDraw.AddListener(&lifetime, [this] { Draw(); });
}

// The order matters: settings are saved before the engine is cleared, the callbacks go before the
// rumble they use, and the draw service goes before the window whose renderer it was given.
Runtime::~Runtime() {
    engine.settings.Save();
    engine.Clear();
    engine.Extension<Handheld>().SetVibrator(nullptr);
    engine.Extension<Handheld>().SetTicker(nullptr);
    drawService.reset();
    rumble.reset();
    // The window goes first: closing the sound may wait on SDL's device-watching thread.
    window.reset();
    mixer.Close();
}

Mixer& Runtime::GetMixer() { return mixer; }

Renderer* Runtime::GetRenderer() { return window ? &window->GetRenderer() : nullptr; }

// Without a window the engine keeps whatever canvas area it had.
void Runtime::SyncCanvasArea() {
    if (!window) return;
    SDL_FRect v = window->GetRenderer().Canvas().VisibleCanvas();
    CanvasArea::Of(engine).visible = {v.x, v.y, v.w, v.h};
}

// Runs once a frame, before Tick. The queue is read to its end even after a quit event, so the
// input state is complete either way.
bool Runtime::PollEvents() {
    input.BeginFrame();
    SDL_Event event;
    bool open = true;
    // SDL gives mouse positions in window points from the top. On a window 1920 pixels high with
    // two pixels to a point, y 100 becomes pixel 200 and then 1720 from the bottom.
    auto pixel = [this](float x, float y) {
        SDL_FPoint p = window ? window->PointsToPixels(x, y) : SDL_FPoint{x, y};
        float height = window ? static_cast<float>(window->PixelHeight()) : 0.0f;
        return Vec2{p.x, height - p.y};  // y up, as the games expect
    };
    eventsRead = false;
    while (SDL_PollEvent(&event)) {
        eventsRead = true;
        if (rumble) rumble->OnEvent(event);
        NoteAttention(event);
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
                // Left is 0, right is 1, and the middle and any further buttons share 2.
                int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Vec2 p = pixel(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(button, p);
                else input.PointerUp(button, p);
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.PointerMove(pixel(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                if (!window) break;
                // SDL gives finger positions as fractions of the window from the top left: (0.5,
                // 0.25) in 1080 by 1920 pixels becomes (540, 1440) with y up.
                Vec2 p{event.tfinger.x * window->PixelWidth(), (1 - event.tfinger.y) * window->PixelHeight()};
                if (event.type == SDL_FINGERDOWN) input.PointerDown(0, p);
                else if (event.type == SDL_FINGERUP) input.PointerUp(0, p);
                else input.PointerMove(p);
                break;
            }
            case SDL_KEYDOWN:
                if (auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod)) input.KeyDown(*key);
                break;
            case SDL_KEYUP:
                // Shift may be let go before Tab: either Tab lets go.
                if (event.key.keysym.sym == SDLK_TAB) input.KeyUp(KeyCode::ShiftTab), input.KeyUp(KeyCode::Tab);
                else if (auto key = KeyOf(event.key.keysym.sym, event.key.keysym.mod)) input.KeyUp(*key);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window) window->GetRenderer().UpdateOutputSize();
                // The picture may be the same as before while the window's own pixels are not,
                // which the signature cannot show; the flag tells the next draw.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
                    windowDirty = true;
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    // Two flags, because held ends when the window returns while
                    // heldSinceLastFrame lasts until the next Tick. A window hidden and shown
                    // again within one poll still has its time cut.
                    held = heldSinceLastFrame = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                           event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    held = false;
                }
                break;
            default: break;
        }
    }
    // A closed window is reported only by the call that read the event; the two quit requests are
    // asked afresh each time.
    return open && !quitRequested && !engine.Extension<Application>().QuitRequested();
}

void Runtime::NoteAttention(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Input counts as being watched even if no focus event came, so it ends away as well.
            lastAttentionAt = engine.clock.unscaledTime;
            away = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Losing the focus and then being minimised is one absence: only the step from
                    // present to away is counted.
                    if (!away) ++engine.input.timesAway;
                    away = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    lastAttentionAt = engine.clock.unscaledTime;
                    away = false;
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void Runtime::Tick(double frameSeconds) {
    // After a ten-minute hold the frame counts at most kFrameSeconds, and the flag is cleared in
    // the same step. The mixer below gets the shortened time too.
    if (std::exchange(heldSinceLastFrame, false)) frameSeconds = std::min(frameSeconds, kFrameSeconds);
    // Uses the attention known before this frame. With restAfter 30 and the last attention at 100
    // s, loops rest from 130 s, or at once while away.
    if (restAfter > 0) engine.tweens.SetResting(away || engine.clock.unscaledTime - lastAttentionAt >= restAfter);
    engine.Tick(frameSeconds);
    // A loading bar or a computer's move holds the player's eye as well as a touch does.
    if (engine.LastActivity().worldChanged || engine.tweens.MovingCount(false) > 0) lastAttentionAt = engine.clock.unscaledTime;
    mixer.Update(static_cast<float>(frameSeconds));
}

void Runtime::Draw() {
    // The counter moves only when there is a window. With drawEvery 3, the third, sixth and ninth
    // calls go on to draw.
    if (!window || ++framesSinceDraw < drawEvery) return;
    framesSinceDraw = 0;
    RasterBudget& budget = window->GetRenderer().Budget();
    budget.BeginFrame();
    // A picture that keeps changing faster than a slow machine makes its words (a running count in big
    // type) would otherwise never be shown: after a few frames left undrawn, one takes what it needs.
    if (framesLeftUndrawn >= kMostFramesLeftUndrawn) budget.LiftForThisFrame();
    DrawPicture();
    if (budget.Missed()) {
        // Something new was left for want of time: the next frame draws whole, whatever it shows.
        windowDirty = true;
        // The dirty flag is set after DrawPicture returns, since a frame that does get drawn
        // clears it.
        engine.RequestFrame();
        // Eight misses in a row lift the limit for the ninth frame; any frame without a miss
        // starts the count again.
        ++framesLeftUndrawn;
    } else {
        framesLeftUndrawn = 0;
    }
}

void Runtime::LimitNewTexturesPerFrame(std::optional<double> seconds) {
    if (window) window->GetRenderer().Budget().SetPerFrame(seconds);
}

bool Runtime::MakeTexturesForSize(int pixelWidth, int pixelHeight) {
    // Nothing to make counts as done, so a caller asking frame after frame does not wait forever.
    if (!window || !drawService || pixelWidth <= 0 || pixelHeight <= 0) return true;
    Renderer& renderer = window->GetRenderer();
    renderer.Budget().BeginFrame();
    // The assumed size holds only while the textures are made; UpdateOutputSize below puts the
    // real one back before anything is drawn. The picture played is the one the last DrawPicture
    // built.
    renderer.AssumeOutputSize(pixelWidth, pixelHeight);
    const bool made = MakePictureTextures();
    renderer.UpdateOutputSize();
    return made;
}

// Needs a window and starts no budget of its own: it spends what is left of the one its caller
// began.
bool Runtime::MakePictureTextures() {
    Renderer& renderer = window->GetRenderer();
    // Has to be switched off again before a real draw, or playing the picture would go on making
    // textures only.
    renderer.SetMakingOnly(true);
    picture.PlayInto(*drawService);
    renderer.SetMakingOnly(false);
    return !renderer.Budget().Missed();
}

// Everything that can change the frame (shake, output size, world, canvases) is settled before the
// signature is taken, so the decision compares finished frames.
void Runtime::DrawPicture() {
    Renderer& renderer = window->GetRenderer();
    if (shakeLeft > 0) {
        shakeLeft -= engine.clock.unscaledDeltaTime;
        // Fades in a straight line: at CanvasScale 2 with 0.175 s left it is 10 * 2 * 0.175 / 0.35
        // = 10. Shakes longer than 0.35 s start wider. The clamp covers the last step, where the
        // time left falls below zero.
        float amplitude = 10.0f * renderer.CanvasScale() * std::max(0.0f, shakeLeft) / 0.35f;
        float t = static_cast<float>(engine.clock.unscaledTime) * 90.0f;
        // The two axes swing at different rates, so the picture does not merely circle; rounding
        // keeps the offset to whole pixels.
        renderer.SetShakeOffset(std::round(std::sin(t) * amplitude), std::round(std::cos(t * 1.3f) * amplitude));
    } else {
        renderer.SetShakeOffset(0, 0);
    }
    renderer.UpdateOutputSize();
    SyncCanvasArea();
    const bool world = BuildWorldTriangles(engine, renderer);
    picture.Clear();
    PaintCanvases(engine, picture);
    // Width and height are shifted apart so that 1080 by 1920 and 1920 by 1080 give different
    // signatures for the same picture.
    uint64_t signature = picture.Signature() ^ (world ? BuiltWorldSignature(engine) * 31 : 0) ^ (static_cast<uint64_t>(renderer.PixelWidth()) << 40) ^
                         (static_cast<uint64_t>(renderer.PixelHeight()) << 20);
    const SDL_FPoint shake = renderer.ShakeOffset();
    // An offset of (3, -2) gives 21 - 262 = -241 before the multiplication. No offset gives 0 and
    // leaves the signature as it was.
    signature ^= static_cast<uint64_t>(std::lround(shake.x * 7 + shake.y * 131)) * 0x9E3779B97F4A7C15ull;
    // Compared with the last frame actually drawn, so a change stays a change through frames that
    // were put off.
    pictureChanged = signature != lastSignature;

    const PixelBox frame{0, 0, renderer.PixelWidth(), renderer.PixelHeight()};
    FrameState state;
    state.drawOnlyChanges = drawOnlyChanges;
    state.pictureChanged = pictureChanged;
    state.windowDirty = windowDirty;
    state.frameRequested = engine.FrameRequested();
    // A new size lays a new background under everything, draws or not.
    state.resized = frame != marksSize;
    state.drawnBefore = drawnFrames > 0;
    // A limit that was lifted for this frame counts as none.
    state.texturesLimited = renderer.Budget().PerFrame() && !renderer.Budget().Lifted();
    state.keepsPixels = changedAreasOnly && renderer.KeepsPixels();
    state.marksValid = marksValid;
    state.shaking = shake.x != 0 || shake.y != 0;
    FrameDecision decision = Decide(state);
    if (decision == FrameDecision::Skip) return;
    // Left until after the skip, so an unchanged frame does not pay for it.
    picture.FindHidden(renderer.CanvasScale());
    if (decision == FrameDecision::MakeFirst) {
        // What there was no time for waits for the next frame, and this one is not drawn at all rather
        // than drawn with gaps; the window keeps showing the last frame drawn.
        if (!MakePictureTextures()) return;
        // With the textures made the limit no longer matters, so Decide is asked again how to draw
        // the frame.
        state.texturesLimited = false;
        decision = Decide(state);
    }
    // A frame that is drawn is drawn with all it shows.
    renderer.Budget().LiftForThisFrame();
    DrawFrame(state, decision == FrameDecision::Areas, world);
    // Reached only by drawn frames; the early returns above leave the old signature in place.
    lastSignature = signature;
}

void Runtime::DrawFrame(const FrameState& state, bool areasOnly, bool world) {
    Renderer& renderer = window->GetRenderer();
    const PixelBox frame{0, 0, renderer.PixelWidth(), renderer.PixelHeight()};
    const long long windowPixels = frame.Area();
    // Marked also when drawn whole, so the next frame can be drawn area by area.
    if (state.keepsPixels) MarkFrame(world);
    areaBoxes.clear();
    long long drawn = 0;
    if (areasOnly) {
        areaBoxes = MergeAreas(ChangedAreas(lastMarks, marks), frame, 8);
        for (const PixelBox& b : areaBoxes) drawn += b.Area();
    }
    // Areas that were asked for may still end up as a whole draw, when together they would cost
    // more.
    const bool whole = !areasOnly || AreasCostMoreThanWhole(drawn, windowPixels);
    // Cleared here and not at the decision, so a frame that was put off keeps its reason to be
    // drawn.
    windowDirty = false;
    if (whole) {
        renderer.BeginFrame();
        if (world) DrawBuiltWorld(engine, renderer);
        picture.PlayInto(*drawService);
        renderer.EndFrame();
        drawn = windowPixels;
    } else if (!areaBoxes.empty()) {
        areas.clear();
        renderer.BeginPartialFrame();
        // The world and then the picture are played again for every box, in the same order as a
        // whole frame, so overlaps come out alike.
        for (const PixelBox& box : areaBoxes) {
            SDL_Rect a{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
            areas.push_back(a);
            renderer.BeginArea(a);
            if (world) DrawBuiltWorld(engine, renderer);
            picture.PlayInto(*drawService, &box);
        }
        // What the window still shows of the last frame uses its pictures and words as much as what
        // was drawn again: they stay in the caches.
        renderer.SetKeepingOnly(true);
        picture.PlayOutside(*drawService, areaBoxes);
        renderer.SetKeepingOnly(false);
        renderer.EndFrame(&areas);
    }
    // No areas: what changed lies wholly under opaque drawing (a pulse beneath a cover), so the window
    // already shows this frame.
    std::swap(marks, lastMarks);
    // A frame shown with a shake offset is never the base for the next comparison. When nothing
    // was marked this frame, the swapped list is stale and this flag says so.
    marksValid = state.keepsPixels && !state.shaking;
    marksSize = frame;
    // Zero when there were no areas to draw; the frame still counts in drawnFrames.
    lastDrawnPixels = drawn;
    ++drawnFrames;
}

// Marks are listed in drawing order: the clear colour, the world's pieces, then the canvases.
void Runtime::MarkFrame(bool world) {
    marks.clear();
    if (world) {
        const WorldBuilder& builder = engine.Extension<WorldBuilder>();
        const PixelBox everything{0, 0, window->PixelWidth(), window->PixelHeight()};
        // The camera's clear colour fills the whole window.
        if (builder.background) {
            const Color& c = *builder.background;
            uint64_t key = 0xC1EA5ull;
            // Each channel is taken in millionths, 0.5 as 500000, and mixed in turn, so swapping
            // two channels changes the key. Alpha plays no part.
            for (float f : {c.r, c.g, c.b}) key = (key ^ static_cast<uint64_t>(std::lround(f * 1e6f))) * 0x9E3779B97F4A7C15ull;
            marks.push_back({key, everything});
        }
        for (int index : builder.Order()) {
            const WorldPiece& piece = builder.Pieces()[static_cast<size_t>(index)];
            // Two pixels' margin: the rasteriser rounds, and a disc's soft rim reaches its quad's edge.
            PixelBox box{static_cast<int>(std::floor(piece.left)) - 2, static_cast<int>(std::floor(piece.top)) - 2,
                         static_cast<int>(std::ceil(piece.right)) + 2, static_cast<int>(std::ceil(piece.bottom)) + 2};
            // With the margin, a piece from 10.4 to 20.2 marks 8 to 23. Cutting to the window
            // keeps parts outside it from counting as changed area.
            marks.push_back({piece.key, box.Intersect(everything)});
        }
    }
    picture.Mark(*drawService, marks);
}

FrameActivity Runtime::LastActivity() const {
    FrameActivity activity = engine.LastActivity();
    // True for any SDL event read in the last poll, even one that changed no input.
    activity.inputArrived = eventsRead;
    activity.inputHeld = AnyHeld(input);
    activity.pictureChanged = pictureChanged;
    return activity;
}

void Runtime::WaitForNextFrame() {
    // Kept under the frame-time clamp, so the frame that wakes gets all the game time that passed.
    std::optional<double> wait = IdleWait(LastActivity(), engine.maxFrameTime * 0.9);
    if (wait && *wait <= 0) return;
    // Rounded up: 0.0002 s becomes 1 ms, where 0 would return at once and keep the loop spinning.
    // No value means no time limit, so only an event wakes it.
    int milliseconds = wait ? static_cast<int>(std::ceil(*wait * 1000)) : -1;
    // Passing null leaves the event in SDL's queue, where the next PollEvents reads it.
    if (milliseconds < 0) SDL_WaitEvent(nullptr);
    else SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Runtime::WaitWhileHeld() {
    // Returns after any single event, not necessarily the window's return, so the loop has to poll
    // and ask Held again.
    if (held) SDL_WaitEvent(nullptr);
}

std::vector<TextRequest> Runtime::LastFrameTexts() const {
    return window ? window->GetRenderer().Texts().LastFrameTexts() : std::vector<TextRequest>{};
}

bool Runtime::SaveScreenshot(const std::string& path) {
    if (!window) {
        Log::Write("Screenshot " + path + " not written: there is no window");
        return false;
    }
    return window->GetRenderer().SaveScreenshot(path);
}

void Runtime::CaptureFrames(bool on) {
    if (window) window->GetRenderer().SetCaptureFrames(on);
}

const FramePixels* Runtime::LastFrame() const { return window ? &window->GetRenderer().LastFrame() : nullptr; }

Vec2 Runtime::PixelToCanvas(Vec2 pixel) const {
    // Without a window the conversion is a plain scale by width with no flip; the floor of 1
    // avoids dividing by zero before a screen size is set.
    if (!window) return pixel * (Canvas::width / static_cast<float>(std::max(1, input.screenWidth)));
    const Renderer& r = window->GetRenderer();
    // The renderer counts y from the top while callers count from the bottom, hence the flip;
    // CanvasToPixel flips on the way out.
    SDL_FPoint c = r.PixelToCanvas(pixel.x, static_cast<float>(r.PixelHeight()) - pixel.y);
    return {c.x, c.y};
}

Vec2 Runtime::CanvasToPixel(Vec2 canvas) const {
    if (!window) return canvas * (static_cast<float>(std::max(1, input.screenWidth)) / Canvas::width);
    const Renderer& r = window->GetRenderer();
    SDL_FPoint p = r.CanvasToPixels(canvas.x, canvas.y);
    return {p.x, static_cast<float>(r.PixelHeight()) - p.y};
}

// Replaces the time left and does not add to it, so a short shake cuts a longer one off.
void Runtime::Shake(float seconds) { shakeLeft = seconds; }

bool Runtime::RestoreDrawing() {
    // Set before the rebuild and whatever its outcome, so the request to draw is kept even when no
    // renderer could be made.
    windowDirty = true;
    return window && window->RebuildRenderer();
}

}  // namespace platform

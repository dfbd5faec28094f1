/*
 * Each late update turns a world position into a canvas point and sets a marker there: one follows
 * a ball that has dropped below the visible area, the other sits on the spawn point while a new
 * ball is due. Neither component keeps state between frames; visibility, place, size and alpha are
 * worked out afresh from the ball, the game manager, the spawn and the clock.
 */
#include "falling_ball/ball_markers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "falling_ball/game_manager.h"
#include "falling_ball/player_controller.h"
#include "falling_ball/player_spawn.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

using namespace platform;

namespace Plummet {

namespace {

void Show(const Handle<RectTransform>& handle, bool shown) {
    // Runs every frame, so SetActive is called only on a change; an empty handle is skipped.
    if (RectTransform* r = handle.Get())
        if (r->gameObject()->activeSelf() != shown) r->gameObject()->SetActive(shown);
}

// Places a marker at a canvas point: it is anchored at the bottom-left corner of a holder that fills the
// visible area.
void PlaceAt(RectTransform& rect, Engine& engine, Vec2 canvas) {
    const CanvasRect& visible = CanvasArea::Of(engine).visible;
    rect.SetAnchor({0, 0});
    rect.anchoredPosition = {canvas.x - visible.x, canvas.y - visible.y};
}

}  // namespace

std::optional<Vec2> CanvasPointOf(Engine& engine, Vec3 world) {
    Camera* camera = engine.FindObjectOfType<Camera>();
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return std::nullopt;
    const Vec2 s = camera->WorldToScreenPoint(world);
    const CanvasRect& visible = CanvasArea::Of(engine).visible;
    // Pixels become a share of the window, then of the visible area: pixel 270 of 1080 across an
    // area from -540, 1080 wide, gives -270. Nothing is clamped, so a ball under the window gets a
    // y below visible.y, which FallMarker tests for.
    return Vec2{visible.x + s.x / static_cast<float>(camera->pixelWidth()) * visible.width,
                visible.y + s.y / static_cast<float>(camera->pixelHeight()) * visible.height};
}

void FallMarker::LateUpdate() {
    Engine& engine = GetEngine();
    RectTransform* rect = marker.Get();
    if (!rect) return;
    GameManager* game = GameManager::Instance.Get(engine);
    PlayerController* ball = engine.FindObjectOfType<PlayerController>();
    // A ball that died this frame is still there until the frame ends; the spawn already waits.
    PlayerSpawn* spawn = PlayerSpawn::Instance.Get(engine);
    // A missing game manager counts as lost; a missing spawn does not.
    const bool lost = !game || game->isGameOver || (spawn && spawn->Waiting());
    const std::optional<Vec2> at =
        ball && !lost && !ball->gameObject()->IsDestroying()
            ? CanvasPointOf(engine, ball->transform()->GetPosition())
            : std::nullopt;
    const CanvasRect& visible = CanvasArea::Of(engine).visible;
    if (!at || at->y >= visible.y) {
        Show(marker, false);
        return;
    }
    Show(marker, true);
    const float margin = 90;
    // Only x follows the ball. std::clamp needs ordered bounds, so the visible area must be at
    // least 180 wide.
    PlaceAt(*rect, engine, {std::clamp(at->x, visible.x + margin, visible.x + visible.width - margin), visible.y + edgeInset});
    // From a calm beat just past the edge to a quick one a screen's height down.
    const float depth = std::clamp((visible.y - at->y) / visible.height, 0.0f, 1.0f);
    const float beat = 3 + 5 * depth;
    const float pulse = 0.5f + 0.5f * std::sin(static_cast<float>(engine.clock.time) * beat * 6.2831853f);
    rect->localScale = Vec3{1 + 0.18f * pulse, 1 + 0.18f * pulse, 1};
    if (Image* h = halo.Get()) h->color.a = 0.25f + 0.35f * pulse;
    if (Image* a = arrow.Get()) a->color.a = 0.75f + 0.25f * pulse;
}

void RespawnCue::LateUpdate() {
    Engine& engine = GetEngine();
    RectTransform* rect = cue.Get();
    if (!rect) return;
    PlayerSpawn* spawn = PlayerSpawn::Instance.Get(engine);
    // A point exists only if spawn is non-null, so the code past the early return uses spawn
    // unchecked.
    const std::optional<Vec2> at =
        spawn && spawn->Waiting() ? CanvasPointOf(engine, spawn->transform()->GetPosition()) : std::nullopt;
    if (!at) {
        Show(cue, false);
        return;
    }
    Show(cue, true);
    PlaceAt(*rect, engine, *at);
    const float left = spawn->SecondsToRespawn();
    const float done = 1 - left / PlayerSpawn::respawnWait;
    // The ring closes from three times the ball's size onto it, a beat each second.
    const float beat = left - std::floor(left);
    if (Image* r = ring.Get()) {
        // With 1.25 seconds left, beat is 0.25, size 1.5 and alpha 0.765.
        const float size = 1 + 2 * beat;
        r->transform()->localScale = Vec3{size, size, 1};
        r->color.a = 0.9f * (1 - beat * 0.6f);
    }
    if (Image* g = ghost.Get()) g->color.a = 0.2f + 0.6f * done;
    if (Text* t = seconds.Get()) {
        // Rounds up, so 1.2 shows 2; the 0.01 minimum keeps the last number at 1 instead of 0.
        const std::string shown = std::to_string(static_cast<int>(std::ceil(std::max(left, 0.01f))));
        if (t->text != shown) t->text = shown;
    }
}

}  // namespace Plummet

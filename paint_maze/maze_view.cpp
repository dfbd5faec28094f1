/*
 * Places the camera for the maze's size and the window's shape, when asked to and after each
 * change of the visible canvas.
 */
#include "paint_maze/maze_view.h"

#include "paint_maze/camera_controller.h"
#include "paint_maze/maze_framing.h"
#include "paint_maze/maze_layout.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

namespace PM {

using namespace platform;

void MazeView::Frame(bool glideIn) {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    // Stored before the search for the camera, so a missing controller is not looked for again
    // until the canvas changes.
    framedWidth = visible.width, framedHeight = visible.height;
    auto* glide = GetEngine().FindObjectOfType<CameraController>();
    if (!glide) return;
    // The projection's own shape is the window's.
    const float w = static_cast<float>(GetEngine().input.screenWidth), h = static_cast<float>(GetEngine().input.screenHeight);
    const float aspect = w > 0 && h > 0 ? w / h : 9.0f / 16.0f;
    const CameraPlace place = FrameMaze(width, depth, aspect, FramingFor(visible));
    glide->position = place.position;
    glide->transform()->SetRotation(place.rotation);
    // A place at (0, 10, -2) starts the glide from (0, 15.5, -2.7).
    if (glideIn) glide->transform()->SetPosition(place.position * 1.35f + Vec3{0, 2, 0});
}

void MazeView::LateUpdate() {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    if (visible.width != framedWidth || visible.height != framedHeight) Frame(false);
}

}  // namespace PM

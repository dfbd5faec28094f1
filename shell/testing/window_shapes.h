#pragma once

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

// The visible canvas of each window shape a scene is laid out for: the reference canvas fitted whole,
// extended along the window's longer side. Tests that look at a scene's layout go through them all.
struct WindowShape {
    const char* name;
    platform::CanvasRect visible;
};
inline constexpr WindowShape kWindowShapes[] = {
    {"9:16", {0, 0, 1080, 1920}},
    {"9:19.5", {0, -210, 1080, 2340}},
    {"3:4", {-180, 0, 1440, 1920}},
    {"16:9", {-1166.7f, 0, 3413.3f, 1920}},
    {"21:9", {-1700, 0, 4480, 1920}},
};

inline platform::CanvasRect WorldRectOf(platform::SceneObject* object) {
    return dynamic_cast<platform::RectTransform*>(object->transform())->WorldRect();
}

// Within half a canvas unit, for edges placed by sums of fractions.
inline bool Inside(const platform::CanvasRect& inner, const platform::CanvasRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool Overlap(const platform::CanvasRect& a, const platform::CanvasRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

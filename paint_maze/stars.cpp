/*
 * Hides the stars at start, then reveals them in list order through a routine that waits before
 * each one.
 */
#include "paint_maze/stars.h"

#include "platform/core/scene_object.h"

using namespace platform;

void Stars::Awake() { Instance.RegisterIfNoneLive(this); }

void Stars::Start() {
    for (auto& star : stars)
        if (SceneObject* s = star.Get()) s->SetActive(false);
}

Routine Stars::GiveStar(int num) {
    if (SceneObject* bg = starBg.Get()) bg->SetActive(true);
    for (int i = 0; i < num; ++i) {
        co_await WaitForSeconds(0.5);
        // A num beyond the list still waits but shows nothing.
        if (i < static_cast<int>(stars.size()))
            if (SceneObject* star = stars[static_cast<size_t>(i)].Get()) star->SetActive(true);
    }
}

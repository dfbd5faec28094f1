/*
 * Starts one endless back-and-forth scale tween when the component starts; an object without a
 * button is left alone.
 */
#include "shell/button_anim.h"

#include "platform/core/scene_object.h"
#include "platform/core/tween.h"

using namespace platform;

void ButtonAnim::Start() {
    btn = GetComponent<Button>();
    if (Button* button = btn.Get())
        ScaleTo(button->transform(), Vec3(0.9f, 0.9f, 0.9f), 1.0f).SetLoops(-1, LoopType::Yoyo).SetIdleRest();
}

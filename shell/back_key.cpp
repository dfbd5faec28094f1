/*
 * Offers an Escape press to CloseTopmost first and goes home only when that returns false and
 * goesHome is still set.
 */
#include "shell/back_key.h"

#include "platform/core/engine.h"
#include "platform/ui/closable.h"
#include "shell/home_call_back.h"

using namespace platform;

void BackKey::Update() {
    Engine& engine = GetEngine();
    if (!engine.input.GetKeyDown(KeyCode::Escape)) return;
    if (CloseTopmost(engine)) return;
    if (goesHome) HomeCallBack::HomeClick(engine);
}

/*
 * Offers itself as the shared instance on waking; at game over it consults the vibration switch
 * before setting the flag.
 */
#include "shell/game_manager.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "shell/app_delegate.h"

void GameManager::Awake() { Instance.KeepFirstDestroySecond(this); }

void GameManager::GameOver() {
    if (AppDelegate::SharedManager(GetEngine()).GetVibrationStatus()) GetEngine().Extension<platform::Handheld>().Vibrate();
    isGameOver = true;
}

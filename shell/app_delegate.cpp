/*
 * Keeps two on/off switches as integers in the engine's settings; a missing key reads as 1, so
 * both are on by default.
 */
#include "shell/app_delegate.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "shell/constant.h"

AppDelegate& AppDelegate::SharedManager(platform::Engine& engine) { return engine.Extension<AppDelegate>(); }

// Any stored value but 0 counts as on, and the volume is not consulted.
bool AppDelegate::GetSoundStatus() const { return engine.settings.GetInt(Constant::SoundStatus, 1) != 0; }

void AppDelegate::SetSoundStatus(bool on) {
    engine.Extension<platform::AudioListener>().SetVolume(on ? 1.0f : 0.0f);
    engine.settings.SetInt(Constant::SoundStatus, on ? 1 : 0);
}

bool AppDelegate::GetVibrationStatus() const { return engine.settings.GetInt(Constant::VibrationStatus, 1) != 0; }

void AppDelegate::SetVibrationStatus(bool on) { engine.settings.SetInt(Constant::VibrationStatus, on ? 1 : 0); }

#include "shell/app_delegate.h"

#include "platform/audio/audio_listener.h"
#include "platform/storage/settings.h"
#include "shell/constant.h"

AppDelegate& AppDelegate::SharedManager() {
    if (!Instance) Instance = std::make_unique<AppDelegate>();
    return *Instance;
}

bool AppDelegate::GetSoundStatus() const {
    return platform::Settings::Current().GetInt(Constant::SoundStatus, 1) != 0;
}

void AppDelegate::SetSoundStatus(bool on) {
    platform::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    platform::Settings::Current().SetInt(Constant::SoundStatus, on ? 1 : 0);
}

bool AppDelegate::GetVibrationStatus() const {
    return platform::Settings::Current().GetInt(Constant::VibrationStatus, 1) != 0;
}

void AppDelegate::SetVibrationStatus(bool on) {
    platform::Settings::Current().SetInt(Constant::VibrationStatus, on ? 1 : 0);
}

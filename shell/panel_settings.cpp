#include "shell/panel_settings.h"

#include "platform/core/scene_object.h"
#include "platform/core/tween.h"
#include "shell/app_delegate.h"
#include "shell/audio_manager.h"

using namespace platform;

void PanelSettings::Start() {
    if (SceneObject* panel = panelSetting.Get()) panel->SetActive(false);
    Handle<PanelSettings> self(this);
    auto call = [self](void (PanelSettings::*handler)()) {
        return [self, handler] {
            if (PanelSettings* settings = self.Get()) (settings->*handler)();
        };
    };
    if (Button* open = btnSetting.Get()) open->onClick.AddListener(call(&PanelSettings::OpenCallBack));
    if (Button* close = btnCross.Get()) close->onClick.AddListener(call(&PanelSettings::CloseCallBack));
    // The new state is read from the toggle itself.
    if (Toggle* sound = toggleSound.Get())
        sound->onValueChanged.AddListener([self](bool) {
            if (PanelSettings* settings = self.Get()) settings->ToggleSoundCallBack(settings->toggleSound.Get());
        });
    if (Toggle* vibration = toggleVibration.Get())
        vibration->onValueChanged.AddListener([self](bool) {
            if (PanelSettings* settings = self.Get())
                settings->ToggleVibrationCallBack(settings->toggleVibration.Get());
        });
}

void PanelSettings::OpenCallBack() {
    if (SceneObject* panel = panelSetting.Get()) panel->SetActive(true);
    if (RectTransform* background = settingsBG.Get()) {
        background->localScale = Vec3(0.5f, 0.5f, 0);
        ScaleTo(background, Vec3(1, 1, 1), 0.5f).SetEase(Ease::OutBounce);
    }
    AppDelegate& app = AppDelegate::SharedManager(GetEngine());
    // Raises the change handlers only where the toggle showed the other state: the switch is then
    // written back, and for sound that applies the stored switch to the volume before the click.
    if (Toggle* sound = toggleSound.Get()) sound->SetIsOn(app.GetSoundStatus());
    if (Toggle* vibration = toggleVibration.Get()) vibration->SetIsOn(app.GetVibrationStatus());
    PlayClickSound(GetEngine());
}

void PanelSettings::CloseCallBack() {
    if (SceneObject* panel = panelSetting.Get()) panel->SetActive(false);
    PlayClickSound(GetEngine());
}

void PanelSettings::ToggleSoundCallBack(Toggle* toggle) {
    if (toggle) AppDelegate::SharedManager(GetEngine()).SetSoundStatus(toggle->isOn());
}

void PanelSettings::ToggleVibrationCallBack(Toggle* toggle) {
    if (toggle) AppDelegate::SharedManager(GetEngine()).SetVibrationStatus(toggle->isOn());
}

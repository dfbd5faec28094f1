#include "shell/panel_settings.h"

#include "platform/core/scene_object.h"
#include "platform/core/tween.h"
#include "shell/app_delegate.h"
#include "shell/audio_manager.h"

using namespace platform;

void PanelSettings::Start() {
    if (SceneObject* panel = panelSetting.Get()) panel->SetActive(false);
    if (Button* open = btnSetting.Get()) open->onClick.AddListener(this, [this] { OpenCallBack(); });
    if (Button* close = btnCross.Get()) close->onClick.AddListener(this, [this] { CloseCallBack(); });
    // The new state is read from the toggle itself.
    if (Toggle* sound = toggleSound.Get())
        sound->onValueChanged.AddListener(this, [this](bool) { ToggleSoundCallBack(toggleSound.Get()); });
    if (Toggle* vibration = toggleVibration.Get())
        vibration->onValueChanged.AddListener(this, [this](bool) { ToggleVibrationCallBack(toggleVibration.Get()); });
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

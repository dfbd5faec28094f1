/*
 * Declares the component behind the settings panel: public handles to its two buttons, two
 * toggles, panel object and background, with private callbacks for opening, closing and each
 * toggle. The tests reach the toggles through these handles while the panel is still hidden.
 */
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

// The settings panel: the sound and vibration switches, opened with a bounce, closed at once.
class PanelSettings : public platform::Component {
public:
    platform::Handle<platform::Button> btnSetting;
    platform::Handle<platform::Button> btnCross;
    platform::Handle<platform::Toggle> toggleSound;
    platform::Handle<platform::Toggle> toggleVibration;
    platform::Handle<platform::SceneObject> panelSetting;
    platform::Handle<platform::RectTransform> settingsBG;

protected:
    void Start() override;

private:
    void OpenCallBack();
    void CloseCallBack();
    void ToggleSoundCallBack(platform::Toggle* toggle);
    void ToggleVibrationCallBack(platform::Toggle* toggle);
};

/*
 * Slides the colour drawer in and out and passes on the colour picked in it. Opening and closing
 * swap the open button with closeL, so one of the two is shown at a time, while the holder itself
 * stays active and only moves. A pick goes into the settings and is then announced without its
 * value; listeners read it back from there. Picking does not close the drawer.
 */
#include "four_in_a_row/color_picker_drawer.h"

#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_tweens.h"
#include "shell/constant.h"

using namespace platform;

namespace {

void SetShown(const Handle<Button>& button, bool shown) {
    if (Button* control = button.Get()) control->gameObject()->SetActive(shown);
}

}  // namespace

void ColorPickerDrawer::SetControls(Button* open, Button* close, Button* closeL, RectTransform* holder) {
    btnOpenColorDrawer = open;
    btnCloseColorDrawer = close;
    btnCloseColorDrawerL = closeL;
    colorDrawerHolder = holder;
}

void ColorPickerDrawer::Start() {
    // The drawer starts closed, so the control that closes it must not be there to take presses
    // yet.
    SetShown(btnCloseColorDrawerL, false);

    const auto bind = [this](const Handle<Button>& button, void (ColorPickerDrawer::*handler)()) {
        if (Button* control = button.Get()) control->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(btnOpenColorDrawer, &ColorPickerDrawer::OpenColorDrawerCallBack);
    bind(btnCloseColorDrawer, &ColorPickerDrawer::CloseColorDrawerCallBack);
    bind(btnCloseColorDrawerL, &ColorPickerDrawer::CloseColorDrawerCallBack);

    for (const Handle<Button>& button : colorBtns) {
        Button* control = button.Get();
        Image* image = control ? control->gameObject()->GetComponent<Image>() : nullptr;
        if (!image) continue;
        const FIAR::Color32 offered{image->color.R8(), image->color.G8(), image->color.B8(), image->color.A8()};
        control->onClick.AddListener(this, [this, offered] { SelectColorCallBack(offered); });
    }
}

void ColorPickerDrawer::OpenColorDrawerCallBack() {
    SetShown(btnOpenColorDrawer, false);
    SetShown(btnCloseColorDrawerL, true);
    if (RectTransform* holder = colorDrawerHolder.Get()) AnchorPosYTo(holder, 0, 1).SetEase(Ease::OutBounce);
}

void ColorPickerDrawer::CloseColorDrawerCallBack() {
    SetShown(btnOpenColorDrawer, true);
    SetShown(btnCloseColorDrawerL, false);
    if (RectTransform* holder = colorDrawerHolder.Get()) AnchorPosYTo(holder, -500, 1).SetEase(Ease::OutBack);
}

void ColorPickerDrawer::SelectColorCallBack(FIAR::Color32 _color) {
    const Color chosen = Color::FromBytes(_color.r, _color.g, _color.b, _color.a);
    // Stored before the announcement, because FourInARow reads the setting when it hears the event
    // and would otherwise paint the previous colour. Only red, green and blue are kept.
    GetEngine().settings.SetString(Constant::selectedcColor, ToHtmlStringRGB(chosen));
    ThisLaunch(GetEngine()).action.Invoke();
}

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

namespace FIAR {

// A colour as four 8-bit channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

}  // namespace FIAR

// A drawer of colour buttons sliding up from below (anchored y 0 open, -500 closed). A pressed
// button stores its colour as the board colour and announces it through this launch's `action`.
class ColorPickerDrawer : public platform::Component {
public:
    // What lasts one launch of the app: held by the launch's engine.
    struct Launch {
        platform::Event<> action;  // a board colour was chosen
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }

    // The colour a button offers is the colour of its image when the drawer first becomes active.
    std::vector<platform::Handle<platform::Button>> colorBtns;

    void OpenColorDrawerCallBack();
    void CloseColorDrawerCallBack();
    void SelectColorCallBack(FIAR::Color32 _color);

    // What the scene sets up: the open button, the two close buttons and the sliding holder.
    void SetControls(platform::Button* open, platform::Button* close, platform::Button* closeL,
                     platform::RectTransform* holder);

protected:
    void Start() override;

private:
    platform::Handle<platform::Button> btnOpenColorDrawer;
    platform::Handle<platform::Button> btnCloseColorDrawer;
    platform::Handle<platform::Button> btnCloseColorDrawerL;
    platform::Handle<platform::RectTransform> colorDrawerHolder;
};

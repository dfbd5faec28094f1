#include "shell/dialog_face.h"

#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

SceneObject* CreateDialogFace(SceneObject* panel, const std::string& name, float width, float height) {
    AddImage(panel, Sprite{}, Color(0, 0, 0, 0.55f));
    Image* face = CreatePanel(name, panel, palette::panel, 0, 0, width, height);
    SceneObject* background = face->gameObject()->Parent();
    // An opaque base beneath the face, so the screen does not show through it.
    Image* base = CreateImage("imgBase", background, Sprite{SpriteShape::RoundedRect}, palette::backgroundTop, 0, 0, width, height);
    Fill(base->gameObject());
    base->raycastTarget = false;
    face->gameObject()->SetAsLastSibling();
    return background;
}

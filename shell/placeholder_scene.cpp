/*
 * Builds the whole scene in code on one canvas: icon, title, a "Coming soon" line and a home
 * button. The button's behaviour comes from the HomeCallBack component added to its object.
 */
#include "shell/placeholder_scene.h"

#include "platform/ui/ui_builder.h"
#include "shell/home_call_back.h"

using namespace platform;
using namespace platform::ui;

void BuildPlaceholderScene(Engine& engine, const std::string& title, SpriteShape icon) {
    Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
    SceneObject* root = canvas->gameObject();
    Image* picture = CreateImage("imgIcon", root, Sprite{icon}, Color(1, 1, 1, 1), 0, 260, 360, 360);
    // The picture is decoration, so it stays out of pointer hit tests.
    picture->raycastTarget = false;
    CreateText("txtTitle", root, title, 110, palette::lightText, 0, -10, 960, 150, true);
    CreateText("txtComingSoon", root, "Coming soon", 56, palette::secondary, 0, -130, 900, 90);
    Button* home = CreateIconButton("btnHome", root, SpriteShape::Home, palette::primary, -410, 840, 140);
    home->gameObject()->AddComponent<HomeCallBack>();
}

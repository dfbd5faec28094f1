#include "shell/placeholder_scene.h"

#include "platform/ui/ui_builder.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;

void BuildPlaceholderScene(Engine& engine, const std::string& title, SpriteShape icon) {
    Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
    SceneObject* root = canvas->gameObject();
    Image* picture = CreateImage("imgIcon", root, Sprite{icon}, Color(1, 1, 1, 1), 0, 260, 360, 360);
    picture->raycastTarget = false;
    CreateText("txtComingSoon", root, "Coming soon", 64, palette::secondary, 0, -20, 900, 100, true);
    TopBarOptions bar;
    bar.title = title;
    BuildTopBar(engine, root, bar);
}

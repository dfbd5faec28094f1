#include "shell/backdrop.h"

#include <string>

#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

SceneObject* CreateBackdrop(SceneObject* parent, const char* name, bool catchPresses) {
    SceneObject* root = CreateUIObject(name, parent);
    Fill(root);
    // Flat bands a little taller than their step, so no seam shows; together they cost about one
    // full-screen fill, where soft glows or a second layer would each cost as much again.
    constexpr int bands = 24;
    constexpr float step = Canvas::height / bands;
    for (int i = 0; i < bands; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / bands;
        Color color = palette::backgroundTop.Lerp(palette::backgroundBottom, t);
        Image* band = CreateImage("Band" + std::to_string(i), root, Sprite{}, color, 0,
                                  Canvas::height / 2 - step * (static_cast<float>(i) + 0.5f), Canvas::width, step + 2);
        band->raycastTarget = catchPresses;
    }
    return root;
}

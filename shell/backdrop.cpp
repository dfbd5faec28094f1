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
    // Each band holds a share of the parent's height, so the gradient spans any window from edge to edge.
    constexpr int bands = 24;
    for (int i = 0; i < bands; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / bands;
        Color color = palette::backgroundTop.Lerp(palette::backgroundBottom, t);
        Image* band = CreateImage("Band" + std::to_string(i), root, Sprite{}, color, 0, 0, 0, 2);
        RectTransform* rt = band->rectTransform();
        rt->SetAnchors({0, 1 - static_cast<float>(i + 1) / bands}, {1, 1 - static_cast<float>(i) / bands});
        band->raycastTarget = catchPresses;
    }
    return root;
}

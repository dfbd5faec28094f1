#include "shell/backdrop.h"

#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

SceneObject* CreateBackdrop(SceneObject* parent, const char* name) {
    SceneObject* root = CreateUIObject(name, parent);
    Fill(root);
    // Bands a little taller than their step so that no seam shows between them.
    constexpr int bands = 32;
    constexpr float step = Canvas::height / bands;
    for (int i = 0; i < bands; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / bands;
        Color color = palette::backgroundTop.Lerp(palette::backgroundBottom, t);
        Image* band = CreateImage("Band" + std::to_string(i), root, Sprite{}, color, 0,
                                  Canvas::height / 2 - step * (static_cast<float>(i) + 0.5f), Canvas::width, step + 2);
        band->raycastTarget = false;
    }
    // Two soft glows for depth.
    Image* glowA = CreateImage("GlowA", root, Sprite{SpriteShape::Circle}, palette::primary.WithAlpha(0.07f), -380, 620,
                               900, 900);
    glowA->raycastTarget = false;
    Image* glowB = CreateImage("GlowB", root, Sprite{SpriteShape::Circle}, palette::secondary.WithAlpha(0.06f), 420,
                               -700, 1000, 1000);
    glowB->raycastTarget = false;
    return root;
}

#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class UiPainter;

// Something drawn on a canvas. A graphic that is a raycast target catches presses (and so blocks
// whatever lies beneath it).
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    float Opacity() const { return color.a; }
    void SetOpacity(float alpha) { color.a = alpha; }
    // Buttons tint their target graphic while pressed or disabled.
    Color tint{1, 1, 1, 1};

    virtual void Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) = 0;
};

enum class ImageType { Simple, Filled };

// Everything of an image but its colour and place that decides its pixels. A plain struct: a drawn
// picture keeps a copy, and its hash and equality cover every field there is.
struct ImageLook {
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillType fillMethod = FillType::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    float cornerRadius = 0;   // canvas units, for RoundedRect and Shadow
    float rotation = 0;       // degrees, counter-clockwise, drawing only
    bool preserveAspect = false;

    bool operator==(const ImageLook&) const = default;
};

class Image : public Graphic, public ImageLook {
public:
    const ImageLook& Look() const { return *this; }
    void Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) override;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Everything of a text but its colour, place and scale that decides its pixels (as ImageLook).
struct TextLook {
    std::string text;
    float fontSize = 48;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool shrinkToFit = false;  // unwrapped text drawn smaller where its line is wider than the rectangle

    bool operator==(const TextLook&) const = default;
};

class Text : public Graphic, public TextLook {
public:
    Text() { raycastTarget = false; color = Color::FromHex(0x222842); }
    const TextLook& Look() const { return *this; }
    void Paint(UiPainter& painter, const CanvasRect& rect, float alphaScale) override;
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

// Helpers for scene builders: what a scene editor would hold, written in code.
namespace platform::ui {

// The look shared by every screen.
namespace palette {
inline constexpr Color backgroundTop = Color::FromHex(0x1B1F3B);
inline constexpr Color backgroundBottom = Color::FromHex(0x2A2F5E);
inline constexpr Color panel = Color::FromHex(0xFFFFFF, 0.96f);
inline constexpr Color darkText = Color::FromHex(0x222842);
inline constexpr Color lightText = Color::FromHex(0xFFFFFF);
inline constexpr Color primary = Color::FromHex(0xFF5C8A);
inline constexpr Color secondary = Color::FromHex(0x4FC3F7);
inline constexpr Color accent = Color::FromHex(0xFFD54F);
inline constexpr Color success = Color::FromHex(0x43D17A);
inline constexpr Color danger = Color::FromHex(0xFF5252);
inline constexpr Color shadow = Color::FromHex(0x000000, 0.25f);
inline constexpr float cornerRadius = 36;
inline constexpr float shadowOffset = 10;
// The darkest a panel can show (over black): what text on a panel must read against.
inline constexpr Color panelShown = Over(panel, Color(0, 0, 0, 1));
}  // namespace palette

// The label or icon colour for a filled shape of the palette: white where white reads on it at
// 4.5:1, otherwise the dark text. A translucent fill counts as it shows over the dark background.
inline Color LabelColorOn(const Color& fill) {
    return platform::LabelColorOn(fill, palette::darkText, palette::backgroundTop);
}

// An interface object with a RectTransform, anchored at the parent's centre by default, on the
// parent's engine (the parent must be given; a top-level object names its engine).
SceneObject* CreateUIObject(const std::string& name, SceneObject* parent);
SceneObject* CreateUIObject(Engine& engine, const std::string& name, SceneObject* parent = nullptr);
RectTransform* Rect(SceneObject* object);

// A full-screen canvas.
Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortingOrder = 0);

// Places an object: centre at (x, y) relative to the parent's centre, with a size.
RectTransform* Place(SceneObject* object, float x, float y, float width, float height);
// Fills the parent, with an inset.
RectTransform* Fill(SceneObject* object, float inset = 0);

Image* AddImage(SceneObject* object, Sprite sprite, Color color);
Image* CreateImage(const std::string& name, SceneObject* parent, Sprite sprite, Color color, float x, float y,
                   float width, float height);
// A rounded panel with a soft shadow beneath it (the shadow is a child drawn first).
Image* CreatePanel(const std::string& name, SceneObject* parent, Color color, float x, float y, float width,
                   float height, float radius = palette::cornerRadius);
Text* CreateText(const std::string& name, SceneObject* parent, const std::string& text, float fontSize,
                 Color color, float x, float y, float width, float height, bool bold = false);
// A rounded, shadowed button with a centred label (child "Text"), by default in the label colour for
// its fill.
Button* CreateButton(const std::string& name, SceneObject* parent, const std::string& label, Color color,
                     float x, float y, float width, float height, float fontSize = 56,
                     std::optional<Color> labelColor = std::nullopt);
// A round button with an icon (child "Icon"), by default in the label colour for its fill.
Button* CreateIconButton(const std::string& name, SceneObject* parent, SpriteShape icon, Color color, float x,
                         float y, float size, std::optional<Color> iconColor = std::nullopt);
// A switch: a rounded track with a knob; the knob's image is the toggle's graphic.
Toggle* CreateToggle(const std::string& name, SceneObject* parent, bool on, float x, float y);
// A horizontal bar with a fill; value 0..1.
Slider* CreateSlider(const std::string& name, SceneObject* parent, float x, float y, float width, float height,
                     Color background, Color fill);
// A clipped vertical scroll view; the returned scroll rect's content holds rows laid out top to bottom.
ScrollRect* CreateScrollView(const std::string& name, SceneObject* parent, float x, float y, float width,
                             float height);

}  // namespace platform::ui

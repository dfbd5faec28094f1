/*
 * Builds interface objects in code: an object gets a RectTransform, then its layout, then its
 * graphics, and last any control component that is wired to them. Layout is mostly Place, a fixed
 * size about the parent's centre, or Fill, which follows the parent's size. Panels and buttons put
 * a transparent image on their own object and draw through children made in back-to-front order:
 * shadow, face, then label or icon.
 */
#include "platform/ui/ui_builder.h"

namespace platform::ui {

SceneObject* CreateUIObject(const std::string& name, SceneObject* parent) {
    return CreateUIObject(parent->GetEngine(), name, parent);
}

SceneObject* CreateUIObject(Engine& engine, const std::string& name, SceneObject* parent) {
    return engine.CreateObject(name, parent, std::make_unique<RectTransform>());
}

// Gives null when the object's transform is not a RectTransform. Place and Fill use the result
// unchecked, so they must be given objects made by CreateUIObject.
RectTransform* Rect(SceneObject* object) { return dynamic_cast<RectTransform*>(object->transform()); }

Canvas* CreateCanvas(Engine& engine, const std::string& name, int sortingOrder) {
    SceneObject* object = CreateUIObject(engine, name);
    Rect(object)->Stretch();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// With both anchors on one point, sizeDelta is the whole size and anchoredPosition runs from the
// parent's centre. On a 1080 x 1920 canvas, x = 100 and width = 300 cover 490 to 790. Anchors and
// pivot set earlier are overwritten.
RectTransform* Place(SceneObject* object, float x, float y, float width, float height) {
    RectTransform* rt = Rect(object);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {width, height};
    return rt;
}

RectTransform* Fill(SceneObject* object, float inset) {
    RectTransform* rt = Rect(object)->Stretch();
    // On stretched anchors sizeDelta is added to the parent's size, so the inset counts once for
    // each side: 8 inside a 300 x 100 parent gives 284 x 84.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    return rt;
}

Image* AddImage(SceneObject* object, Sprite sprite, Color color) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // A radius of 0 counts as unset, so a caller that wants another radius, 0 included, sets it
    // after this call. The shape is read from the image because `sprite` has been moved from.
    if (image->sprite.shape == SpriteShape::RoundedRect && image->cornerRadius == 0)
        image->cornerRadius = palette::cornerRadius;
    return image;
}

Image* CreateImage(const std::string& name, SceneObject* parent, Sprite sprite, Color color, float x, float y,
                   float width, float height) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    return AddImage(object, std::move(sprite), color);
}

namespace {
// Fills the owner, then slides down by shadowOffset. It takes no raycasts, or a press just below
// the owner would land on it.
void AddShadow(SceneObject* owner, float radius) {
    SceneObject* shadow = CreateUIObject("Shadow", owner);
    RectTransform* rt = Fill(shadow);
    rt->anchoredPosition = {0, -palette::shadowOffset};
    Image* image = AddImage(shadow, Sprite{SpriteShape::Shadow}, palette::shadow);
    image->cornerRadius = radius;
    image->raycastTarget = false;
}

// Draws the owner's own picture on a child, so that the shadow child can sit beneath it.
Image* FaceOf(SceneObject* owner, Color color, float radius) {
    AddShadow(owner, radius);
    SceneObject* face = CreateUIObject("Face", owner);
    Fill(face);
    Image* image = AddImage(face, Sprite{SpriteShape::RoundedRect}, color);
    image->cornerRadius = radius;
    return image;
}
}  // namespace

Image* CreatePanel(const std::string& name, SceneObject* parent, Color color, float x, float y, float width,
                   float height, float radius) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    // The panel's own image is a transparent catcher that blocks presses to what lies beneath.
    AddImage(object, Sprite{}, Color(0, 0, 0, 0));
    // The result is the image on the "Face" child, so its gameObject() is that child; the object
    // called `name` is its parent.
    return FaceOf(object, color, radius);
}

Text* CreateText(const std::string& name, SceneObject* parent, const std::string& text, float fontSize,
                 Color color, float x, float y, float width, float height, bool bold) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

Button* CreateButton(const std::string& name, SceneObject* parent, const std::string& label, Color color, float x,
                     float y, float width, float height, float fontSize, std::optional<Color> labelColor) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    AddImage(object, Sprite{}, Color(0, 0, 0, 0));
    // Half the height is the largest radius that fits: a height of 60 gives 30, a height of 300
    // keeps 36.
    Image* face = FaceOf(object, color, std::min(palette::cornerRadius, height / 2));
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = face;
    if (!label.empty()) {
        Text* text = CreateText("Text", object, label, fontSize, labelColor.value_or(LabelColorOn(color)), 0, 0,
                                width - 24, height, true);
        // Replaces the fixed size given above with one that follows the button: 284 x 284 on a 300
        // x 300 button.
        Fill(text->gameObject(), 8);
    }
    return button;
}

Button* CreateIconButton(const std::string& name, SceneObject* parent, SpriteShape icon, Color color, float x,
                         float y, float size, std::optional<Color> iconColor) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, size, size);
    AddImage(object, Sprite{}, Color(0, 0, 0, 0));
    SceneObject* shadow = CreateUIObject("Shadow", object);
    Fill(shadow)->anchoredPosition = {0, -palette::shadowOffset};
    Image* shade = AddImage(shadow, Sprite{SpriteShape::Shadow}, palette::shadow);
    shade->cornerRadius = size / 2;
    shade->raycastTarget = false;
    Image* face = CreateImage("Face", object, Sprite{SpriteShape::Circle}, color, 0, 0, size, size);
    Fill(face->gameObject());
    Image* glyph = CreateImage("Icon", object, Sprite{icon}, iconColor.value_or(LabelColorOn(color)), 0, 0,
                               size * 0.55f, size * 0.55f);
    glyph->raycastTarget = false;
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = face;
    return button;
}

Toggle* CreateToggle(const std::string& name, SceneObject* parent, bool on, float x, float y) {
    constexpr float width = 200, height = 110;
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    Image* track = AddImage(object, Sprite{SpriteShape::RoundedRect}, Color::FromHex(0x43D17A));
    track->cornerRadius = height / 2;
    Image* knob = CreateImage("Knob", object, Sprite{SpriteShape::Circle}, Color(1, 1, 1, 1), 0, 0, height - 20,
                              height - 20);
    knob->raycastTarget = false;
    auto* toggle = object->AddComponent<Toggle>();
    toggle->targetGraphic = track;
    toggle->track = track;
    toggle->knob = knob->rectTransform();
    // The knob is 110 - 20 = 90 across. Centred (200 - 110) / 2 = 45 from the middle, its edge is
    // at 90, which leaves 10 to the track's end at 100, the same gap as above and below.
    toggle->knobTravel = (width - height) / 2;
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

Slider* CreateSlider(const std::string& name, SceneObject* parent, float x, float y, float width, float height,
                     Color background, Color fill) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    Image* back = AddImage(object, Sprite{SpriteShape::RoundedRect}, background);
    back->cornerRadius = height / 2;
    SceneObject* fillObject = CreateUIObject("Fill", object);
    Rect(fillObject)->Stretch();
    Image* fillImage = AddImage(fillObject, Sprite{SpriteShape::RoundedRect}, fill);
    fillImage->cornerRadius = height / 2;
    fillImage->raycastTarget = false;
    auto* slider = object->AddComponent<Slider>();
    // The slider sizes this rect from its value: at 0.5 on a 400 wide bar it is 200 wide.
    slider->fillRect = Rect(fillObject);
    return slider;
}

ScrollRect* CreateScrollView(const std::string& name, SceneObject* parent, float x, float y, float width,
                             float height) {
    SceneObject* object = CreateUIObject(name, parent);
    Place(object, x, y, width, height);
    // Gives the view something to hit between and below its rows; from this image UiEvents climbs
    // to the ScrollRect.
    AddImage(object, Sprite{}, Color(0, 0, 0, 0));
    SceneObject* content = CreateUIObject("Content", object);
    RectTransform* rt = Rect(content);
    // Hangs the content from the view's top edge at full width. With the pivot on the top as well,
    // added rows extend it downwards and the first row stays put; its height starts at 0 and comes
    // from the layout group.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    content->AddComponent<VerticalLayoutGroup>();
    auto* scroll = object->AddComponent<ScrollRect>();
    scroll->content = rt;
    return scroll;
}

}  // namespace platform::ui

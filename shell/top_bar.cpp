#include "shell/top_bar.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "shell/back_key.h"
#include "shell/key_navigation.h"
#include "shell/home_call_back.h"

using namespace platform;
using namespace platform::ui;

namespace {

Button* BarButton(SceneObject* bar, const TopBarButton& wanted, float fromLeft, float fromRight) {
    Button* button = CreateIconButton(wanted.name, bar, wanted.icon, palette::secondary, 0, 0, top_bar::buttonSize);
    RectTransform* rt = Rect(button->gameObject());
    if (fromRight > 0) {
        rt->SetAnchor({1, 0.5f});
        rt->anchoredPosition = {-fromRight, 0};
    } else {
        rt->SetAnchor({0, 0.5f});
        rt->anchoredPosition = {fromLeft, 0};
    }
    if (wanted.iconRotation != 0)
        if (SceneObject* icon = button->gameObject()->FindChild("Icon")) icon->GetComponent<Image>()->rotation = wanted.iconRotation;
    return button;
}

}  // namespace

TopBar BuildTopBar(Engine& engine, SceneObject* canvas, const TopBarOptions& options) {
    TopBar result;
    SceneObject* bar = canvas ? CreateUIObject("TopBar", canvas) : CreateUIObject(engine, "TopBar");
    // Across the game's own width, centred, at the window's real top edge: on a wide window the
    // buttons stay beside the game instead of flying to the window's corners.
    RectTransform* rt = Rect(bar);
    rt->SetAnchor({0.5f, 1});
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {Canvas::width, top_bar::height};
    rt->anchoredPosition = {0, 0};
    result.bar = bar;

    // The title keeps clear of the buttons on each side, centred in the room between them, on one line.
    const float buttonEdge = top_bar::edgeInset + top_bar::buttonSize / 2 + 20;
    const float leftRoom = options.back ? buttonEdge : buttonEdge - top_bar::buttonGap / 2;
    const float rightRoom = buttonEdge + top_bar::buttonGap * static_cast<float>(options.extras.size());
    const float room = std::max(leftRoom, rightRoom);
    const bool centred = Canvas::width - 2 * room >= 480;  // keep the title in the middle while it fits
    result.title = CreateText(options.titleName, bar, options.title, top_bar::titleSize, palette::lightText, 0, 0,
                              0, top_bar::height, true);
    result.title->wrap = false;
    result.title->shrinkToFit = true;  // a long title ("Level 1000") gets smaller, never runs under a button
    RectTransform* titleRect = Rect(result.title->gameObject());
    titleRect->SetAnchors({0, 0}, {1, 1});
    titleRect->sizeDelta = {centred ? -2 * room : -(leftRoom + rightRoom), 0};
    titleRect->anchoredPosition = {centred ? 0 : (leftRoom - rightRoom) / 2, 0};

    if (options.back) result.back = BarButton(bar, *options.back, top_bar::edgeInset, 0);
    for (size_t i = 0; i < options.extras.size(); ++i)
        result.extras.push_back(BarButton(bar, options.extras[i], 0,
                                          top_bar::edgeInset + top_bar::buttonGap * static_cast<float>(i + 1)));
    result.home = BarButton(bar, TopBarButton{options.homeName, SpriteShape::Home}, 0, top_bar::edgeInset);
    if (options.homeThroughSceneLoader) result.home->gameObject()->AddComponent<HomeCallBack>();
    bar->AddComponent<BackKey>()->goesHome = options.backKeyGoesHome;
    bar->AddComponent<KeyNavigation>();
    return result;
}

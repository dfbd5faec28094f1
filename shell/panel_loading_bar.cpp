#include "shell/panel_loading_bar.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/random.h"

using namespace platform;

void PanelLoadingBar::Awake() {
    if (ThisLaunch(GetEngine()).isGameLoaded) {
        // Hidden as well as destroyed: a menu built by an in-frame scene load is drawn before the
        // destruction applies, and the bar must never show on a later visit.
        Destroy(gameObject());
        gameObject()->SetActive(false);
    }
    if (Image* fill = imgFill.Get()) fill->fillAmount = 0;
    StartCoroutine(StartLoading());
}

Routine PanelLoadingBar::StartLoading() {
    while (true) {
        co_await WaitForSecondsRealtime(GetEngine().random.Range(0.01f, 0.1f));
        fillValue += 1;
        if (fillValue > 100) {
            StartCoroutine(OnLoadingComplete());
            co_return;
        }
        if (Image* fill = imgFill.Get()) fill->fillAmount = fillValue / 100;
        if (Text* label = txtFillPercent.Get()) label->text = std::to_string(static_cast<int>(fillValue)) + "%";
    }
}

Routine PanelLoadingBar::OnLoadingComplete() {
    ThisLaunch(GetEngine()).isGameLoaded = true;
    co_await WaitForSeconds(0.2);
    Destroy(gameObject());
}

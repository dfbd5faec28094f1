/*
 * Collects the buttons of content's children and turns a press into a scene change. Start ties
 * each button to its position in the list, and ButtonCallBack turns that position into a scene
 * name and passes the pressed button's rectangle on, so that the transition grows out of it.
 */
#include "shell/panel_all_game.h"

#include "platform/core/scene_object.h"
#include "platform/core/input.h"
#include "shell/audio_manager.h"
#include "shell/constants.h"
#include "shell/google_ad_manager.h"
#include "shell/scene_loader.h"

using namespace platform;

void PanelAllGame::Awake() { Instance.KeepFirstDestroySecond(this); }

void PanelAllGame::Start() {
    if (Transform* container = content.Get())
        for (SceneObject* child : container->gameObject()->Children()) allGameButtons.emplace_back(child->GetComponent<Button>());
    for (size_t i = 0; i < allGameButtons.size(); ++i) {
        // A child without a button keeps its place, so the later buttons still open their own games.
        Button* button = allGameButtons[i].Get();
        if (!button) continue;
        int index = static_cast<int>(i);
        button->onClick.AddListener(this, [this, index] { ButtonCallBack(index); });
    }
}

void PanelAllGame::Update() {
    if (!GetEngine().input.GetMouseButtonDown(1)) return;
    if (GoogleAdManager* ads = GoogleAdManager::Instance.Get(GetEngine())) ads->ShowInterestitialAD();
}

void PanelAllGame::ButtonCallBack(int index) {
    PlayClickSound(GetEngine());
    // The first button, index 0, asks for scene 1, since scene 0 is the menu itself. A number with
    // no name stops here, with the click already played and no transition started.
    auto name = Base::Constants::GetSceneName(index + 1);
    if (!name) return;
    Button* card = static_cast<size_t>(index) < allGameButtons.size() ? allGameButtons[static_cast<size_t>(index)].Get() : nullptr;
    StartSceneTransition(GetEngine(), *name, card ? dynamic_cast<RectTransform*>(card->transform()) : nullptr);
}

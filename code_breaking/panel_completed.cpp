/*
 * Reloads the active scene by its build index when next is pressed, which builds the puzzle anew.
 */
#include "code_breaking/panel_completed.h"

#include "platform/core/engine.h"

void PanelCompleted::Start() {
    if (auto* button = btnNext.Get()) button->onClick.AddListener(this, [this] { NextCallBack(); });
}

void PanelCompleted::NextCallBack() {
    platform::Engine& engine = gameObject()->GetEngine();
    engine.scenes.LoadScene(engine.scenes.GetActiveScene().buildIndex);
}

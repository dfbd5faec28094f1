/*
 * Polls the controller's guess count and, when it has changed, looks at which result panel is up
 * to record the code as cracked or failed.
 */
#include "code_breaking/code_tally.h"

#include "code_breaking/main_game_contoller.h"
#include "code_breaking/panel_completed.h"
#include "platform/core/engine.h"
#include "shell/statistics/statistics.h"

using namespace platform;

void CodeTally::Update() {
    MainGameContoller* controller = MainGameContoller::Instance.Get(GetEngine());
    if (!controller || controller->Guesses() == judged) return;
    // Stored before the panels are looked at, so each new count gets one look: the result panel
    // must be up by then.
    judged = controller->Guesses();
    // The completed panel leaves the wheels live: guesses after the crack change nothing here.
    if (cracked) return;
    Statistics& statistics = Statistics::Of(GetEngine());
    if (FindObjectOfType<PanelCompleted>()) {
        cracked = true;
        if (failed) statistics.RecordCodeCrackedAfterFailure(judged);
        else statistics.RecordCodeCracked(judged);
        return;
    }
    SceneObject* panel = controller->faildpanel.Get();
    if (!failed && panel && panel->activeSelf()) {
        failed = true;
        statistics.RecordCodeFailed();
    }
}

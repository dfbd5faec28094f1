/*
 * Each button fires a trigger on its panel's animator, and a press does nothing when that
 * animator's handle is empty.
 */
#include "paint_maze/canvas_manager.h"

#include "platform/core/animator.h"

using namespace platform;

void CanvasManager::HelpButton() {
    if (Animator* a = helpPanelAnim.Get()) a->SetTrigger("In");
}
void CanvasManager::HelpBackButton() {
    if (Animator* a = helpPanelAnim.Get()) a->SetTrigger("Out");
}
void CanvasManager::InfoButton() {
    if (Animator* a = infoPanelAnim.Get()) a->SetTrigger("In");
}
void CanvasManager::InfoBackButton() {
    if (Animator* a = infoPanelAnim.Get()) a->SetTrigger("Out");
}

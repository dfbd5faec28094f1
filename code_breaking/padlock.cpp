/*
 * Remembers each shackle's closed height and animates between it and the lifted one. Open starts
 * the lift, and LateUpdate closes the lock once the opener's handle is empty.
 */
#include "code_breaking/padlock.h"

#include "platform/core/scene_object.h"
#include "platform/core/easing.h"
#include "platform/ui/ui_tweens.h"

namespace code_breaking {

using namespace platform;

void Padlock::Start() {
    closedY.clear();
    for (const Handle<RectTransform>& shackle : shackles) closedY.push_back(shackle ? shackle->anchoredPosition.y : 0.0f);
}

void Padlock::TakeRestingPlaces(float liftedBy) {
    closedY.clear();
    for (const Handle<RectTransform>& shackle : shackles)
        closedY.push_back(shackle ? shackle->anchoredPosition.y - liftedBy : 0.0f);
}

void Padlock::MoveShackles(float offset) {
    // The two lists are indexed together, so a missing or outdated closedY is first refilled from
    // where the shackles stand.
    if (closedY.size() != shackles.size()) Start();
    for (size_t i = 0; i < shackles.size(); ++i)
        if (RectTransform* shackle = shackles[i].Get())
            AnchorPosYTo(shackle, closedY[i] + offset, liftSeconds).SetEase(offset > 0 ? Ease::OutBack : Ease::InOutQuad);
}

void Padlock::Open(SceneObject* by) {
    // Taken even when already open: the newest opener decides how long the lock stays so.
    openedBy = by;
    if (open) return;
    open = true;
    MoveShackles(lift);
}

void Padlock::LateUpdate() {
    if (!open || openedBy) return;
    open = false;
    MoveShackles(0);
}

}  // namespace code_breaking

/*
 * Declares the component the rest of the puzzle reaches through its static Instance, which callers
 * test for null before use. Wheels report their turns to InputAction, the keyboard works from the
 * wheel list and the submit button, and the tally watches Guesses and faildpanel.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "code_breaking/input_handler.h"
#include "code_breaking/attempts.h"
#include "code_breaking/pin.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

// The puzzle: draws the code, makes the wheels, judges each submitted guess into a history row and
// counts the attempts down to the completed or the failure panel.
class MainGameContoller : public platform::Component {
public:
    static inline platform::StaticInstance<MainGameContoller> Instance;

    platform::Handle<platform::Button> btnSubmit;
    // Kept as text because the first digit may be 0: as a number, 0271 would lose it.
    std::string pinNumber{code_breaking::kPlaceholderPin};
    platform::Handle<platform::Text> txtHint;
    platform::Handle<platform::Text> txtPreviousAttempt;
    int32_t CountNumer = code_breaking::kStartingAttempts;
    // The order matters: the keyboard's Left and Right step through this list by position.
    std::vector<platform::Handle<InputHandler>> inputHandlderList;
    platform::Prefab cellPrefabs;
    platform::Prefab horizontalCardPrefab;
    platform::Handle<platform::RectTransform> cellContainer;
    platform::Prefab scorePrefabs;
    platform::Handle<platform::RectTransform> scrollViewContent;
    platform::Handle<platform::RectTransform> scrollView;
    platform::Handle<platform::SceneObject> panelValidInvalid;
    platform::Handle<platform::SceneObject> faildpanel;

    std::string GenerateUniquePin() const;
    void SetPinNumber();
    // Called by a wheel after each turn, when its number is already the new one.
    void InputAction();
    bool IsReadyToSubmit() const;
    bool IsCompleted() const;
    void ResetInputHander();
    void ShoowRemainingAttempts();
    // Guesses judged since the scene loaded.
    int32_t Guesses() const { return cardCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    void BtnSubmitCallBack();
    void BlinkHint();
    std::vector<int32_t> WheelNumbers() const;

    // CodeTally takes a change in this count as a new guess to look at.
    int32_t cardCount = 0;
};

/*
 * Runs one puzzle from drawing the code to the closing panel. Start draws the code, creates the
 * wheels and hooks up the submit button; InputAction reveals that button once the wheels hold a
 * full guess. Each accepted press is judged against the code, turned into a history row and
 * counted as an attempt. Readiness, judging and completion all read the digits through
 * WheelNumbers, so they treat a lost wheel alike.
 */
#include "code_breaking/main_game_contoller.h"

#include "code_breaking/attempts.h"
#include "code_breaking/hint_paint.h"
#include "code_breaking/hints.h"
#include "code_breaking/horizontal_card.h"
#include "code_breaking/master_manager.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_tweens.h"
#include "shell/audio_manager.h"

using platform::SceneObject;

namespace {

// Where the heading sits inside the scroll view once the history has three rows.
constexpr platform::Vec2 kHeadingInScrollView{320, 115};

}  // namespace

void MainGameContoller::Awake() {
    Instance.RegisterIfNoneLive(this);
    if (SceneObject* panel = faildpanel.Get()) panel->SetActive(false);
}

void MainGameContoller::Start() {
    pinNumber = GenerateUniquePin();
    if (auto* submit = btnSubmit.Get()) submit->gameObject()->SetActive(false);
    if (auto* heading = txtPreviousAttempt.Get()) heading->gameObject()->SetActive(false);
    if (SceneObject* panel = panelValidInvalid.Get()) panel->SetActive(false);

    SceneObject* container = cellContainer ? cellContainer->gameObject() : nullptr;
    for (int i = 0; i < code_breaking::kPinLength; ++i) {
        // Without a wheel template the list stays empty.
        if (!cellPrefabs) break;
        SceneObject* cell = Instantiate(cellPrefabs, container);
        // A copy that lacks an InputHandler stays in the scene but is not listed, so the list can
        // be shorter than kPinLength.
        if (auto* wheel = cell ? cell->GetComponent<InputHandler>() : nullptr) inputHandlderList.emplace_back(wheel);
    }
    if (auto* submit = btnSubmit.Get()) submit->onClick.AddListener(this, [this] { BtnSubmitCallBack(); });
}

std::string MainGameContoller::GenerateUniquePin() const {
    return code_breaking::DrawUniquePin([this](int32_t lo, int32_t hi) { return GetEngine().random.Range(lo, hi); });
}

// Replaces the code alone: the wheels, the attempt count and the history rows keep their state.
void MainGameContoller::SetPinNumber() { pinNumber = GenerateUniquePin(); }

// Gives one entry per listed wheel, in list order, so a verdict at position i belongs to wheel i.
std::vector<int32_t> MainGameContoller::WheelNumbers() const {
    std::vector<int32_t> numbers;
    numbers.reserve(inputHandlderList.size());
    // A wheel destroyed from outside counts as unset, so it can neither complete nor be judged.
    for (const auto& wheel : inputHandlderList) numbers.push_back(wheel ? wheel->number : code_breaking::kUnsetDigit);
    return numbers;
}

bool MainGameContoller::IsReadyToSubmit() const { return code_breaking::IsReadyToSubmit(WheelNumbers()); }

bool MainGameContoller::IsCompleted() const { return code_breaking::IsCompleted(WheelNumbers(), pinNumber); }

// Reveals the button but does not hide it again if a wheel goes back to unset, which is why
// BtnSubmitCallBack tests readiness once more.
void MainGameContoller::InputAction() {
    auto* submit = btnSubmit.Get();
    if (submit && IsReadyToSubmit() && !submit->gameObject()->activeInHierarchy()) submit->gameObject()->SetActive(true);
}

void MainGameContoller::ResetInputHander() {
    for (auto& wheel : inputHandlderList)
        if (wheel) wheel->number = code_breaking::kUnsetDigit;
}

void MainGameContoller::ShoowRemainingAttempts() {
    if (auto* hint = txtHint.Get()) hint->text = code_breaking::RemainingAttemptsText(CountNumer);
}

void MainGameContoller::BlinkHint() {
    platform::Text* hint = txtHint.Get();
    if (!hint) return;
    // Every press starts its own endless fade out and in; earlier ones keep running.
    platform::Sequence blink(GetEngine());
    // One cycle takes two seconds: one down to alpha 0, one back up to 1.
    blink.Append(platform::FadeTo(hint, 0, 1))
        .Append(platform::FadeTo(hint, 1, 1))
        .SetLoops(-1, platform::LoopType::Restart)
        .SetIdleRest()
        .SetTarget(hint);
}

void MainGameContoller::BtnSubmitCallBack() {
    PlayClickSound(GetEngine());
    BlinkHint();
    // The sound and the blink have already run, so an incomplete guess gets a response but adds no
    // row and costs no attempt.
    if (!IsReadyToSubmit()) return;

    // The heading's own active flag marks the first accepted guess; once it is set, later guesses
    // skip this block.
    if (auto* heading = txtPreviousAttempt.Get(); heading && !heading->gameObject()->activeSelf()) {
        heading->gameObject()->SetActive(true);
        if (SceneObject* panel = panelValidInvalid.Get()) panel->SetActive(true);
    }

    const std::vector<code_breaking::InputIfo> judged = code_breaking::JudgeGuess(WheelNumbers(), pinNumber);
    // Both sizes bound the loop, because the verdicts and the wheels are separate lists.
    for (size_t i = 0; i < judged.size() && i < inputHandlderList.size(); ++i) {
        if (judged[i].colorCode != code_breaking::kExactColor) continue;
        if (auto* wheel = inputHandlderList[i].Get()) wheel->MarkExact();
    }

    cardCount += 1;
    // The third accepted guess moves the heading; later ones set the same parent and position
    // again. The position is written after SetParent because it is relative to the parent.
    if (cardCount >= 3) {
        auto* heading = txtPreviousAttempt.Get();
        auto* view = scrollView.Get();
        if (heading && view) {
            heading->gameObject()->SetParent(view->gameObject());
            if (auto* rect = heading->rectTransform()) rect->anchoredPosition = kHeadingInScrollView;
        }
    }

    if (horizontalCardPrefab) {
        SceneObject* content = scrollViewContent ? scrollViewContent->gameObject() : nullptr;
        if (SceneObject* row = Instantiate(horizontalCardPrefab, content))
            if (auto* card = row->GetComponent<HorizontalCard>()) card->Init(judged);
    }

    // Completion is read from the wheels again and decides the outcome together with the attempt
    // count.
    switch (code_breaking::CountAttempt(CountNumer, IsCompleted())) {
        case code_breaking::GuessOutcome::Completed:
            // Without a manager or its template record no completed panel appears, though the hint
            // below is still updated.
            if (MasterManager* master = MasterManager::GetInstance(GetEngine()); master && master->soPrefabs)
                master->soPrefabs->LoadUIprefab(master->soPrefabs->panelComplete, gameObject());
            break;
        case code_breaking::GuessOutcome::OutOfAttempts:
            if (SceneObject* panel = faildpanel.Get()) panel->SetActive(true);
            break;
        case code_breaking::GuessOutcome::KeepGuessing:
            break;
    }
    // Comes after CountAttempt so the hint shows the count that this guess leaves.
    ShoowRemainingAttempts();
}

#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_instance.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

enum class GuideGesture { Tap, Swipe, Hold };

// Whether a run shows first-time guides: the player's own window and page do; scripted, monkey and
// test runs do not unless they ask (--first-time-guide), so what they tap and picture stays the game's.
struct GuideRuns {
    bool allowed = false;
    static GuideRuns& Of(platform::Engine& engine);
};

// The first time a game is opened, a guided first move: a hand shows the tap, the swipe or the held
// side on the board, with a line of words and a Skip button. The player's first press or key (the
// move itself, which still reaches the game) or Skip ends it, and it is stored as done under a key of
// its own ("GuideDone" and the scene's name), so it never shows again; ShowAgain, from the game's
// help, brings it back once.
class FirstMoveGuide : public platform::Component {
public:
    static inline platform::StaticInstance<FirstMoveGuide> Instance;

    std::string sceneName;
    GuideGesture gesture = GuideGesture::Tap;
    // Where the hand starts and, for a swipe or a hold, where it goes: offsets in canvas units from
    // the centre of `over`, or of the guide's own full-screen rectangle without one.
    platform::Vec2 from, to;
    platform::Handle<platform::RectTransform> over;
    std::string overName;  // else an object found by name as the guide shows (one made at run time)
    // The board takes a move now (the game's own menu has closed); none: at once.
    std::function<bool()> ready;

    platform::Handle<platform::SceneObject> panel;  // shown while the guide is
    platform::Handle<platform::RectTransform> hand;
    platform::Handle<platform::Image> ripple;
    platform::Handle<platform::Button> btnSkip;

    static std::string DoneKey(const std::string& sceneName) { return "GuideDone" + sceneName; }
    bool IsShowing() const { return showing; }
    // From the game's help: the guide once more, when the board next takes a move.
    void ShowAgain();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show();
    void Finish();
    void MoveHand();

    bool waiting = false;  // due to show once the board is ready
    bool showing = false;
    bool pressedThisFrame = false;
    float shownFor = 0;
};

// The guide's objects over a game's canvas, hidden until due: a hand, the words and Skip.
FirstMoveGuide* CreateFirstMoveGuide(platform::SceneObject* canvas, const std::string& sceneName, GuideGesture gesture,
                                     const std::string& caption);

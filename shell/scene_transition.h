#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/tween.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

class SceneLoader;

// The scene loader's transition, played by its animation trigger "Start": the colour of where the
// player is going grows out of the control that asked (a game's card, the home button) until it
// fills the screen, with that game's icon and title, or the Pastime mark on the way home, coming out
// of the control to the middle while the load happens beneath; then the mark rises away, the cover
// fades and the new scene shows through. It fills the loader's whole transitionTime, so no frame stands still.
class SceneTransition : public platform::Component {
public:
    platform::Handle<SceneLoader> loader;
    platform::Handle<platform::Image> cover;
    // A dimming of the whole screen beneath the cover while it grows, so the player's eye follows it.
    platform::Handle<platform::Image> veil;
    // A game's mark: a white tile with the icon, a halo behind it, the title below.
    platform::Handle<platform::SceneObject> gameMark;
    platform::Handle<platform::Image> gameIcon;
    platform::Handle<platform::Text> gameTitle;
    // Home's mark: the app's name over the five icons.
    platform::Handle<platform::SceneObject> homeMark;
    // Three dots that light in turn while the cover waits for the load.
    std::vector<platform::Handle<platform::Image>> dots;
    // Each mark's graphics with their full opacity, faded together.
    struct MarkPart {
        platform::Handle<platform::Graphic> graphic;
        float alpha = 1;
    };
    std::vector<MarkPart> gameParts, homeParts;

    static constexpr float revealTime = 0.45f;

    // Plays the transition the loader is starting now (its origin and destination).
    void Play();
    // 0 (the control's own rectangle) .. 1 (the load); then 0 .. 1 of the reveal.
    void Grow(float progress);
    void Reveal(float progress);

protected:
    // A scene whose code is still on its way: the full cover holds, its dots going, until it arrives.
    void LateUpdate() override;

private:
    void PlaceCover(const platform::CanvasRect& rect, float radius, float alpha);
    platform::RectTransform* Root() const;
    platform::CanvasRect from;
    float fromRadius = 0;
    platform::Tween running;
    float waited = 0;  // seconds the full cover has held for a scene on its way
};

// The scene loader with its transition, on a canvas above every scene, kept across scene loads.
void CreateSceneLoader(platform::Engine& engine);

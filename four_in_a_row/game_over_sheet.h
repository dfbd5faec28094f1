#pragma once

namespace platform {
class SceneObject;
}

// The game-over sheet: "Game over", play again and home on a white card that rests on the bottom
// edge, made below it so that it bounces up. Tall on a phone, the words above the buttons; in one low
// row where the board reaches down towards the bottom edge (a window as wide as a tablet held upright).
platform::SceneObject* CreateGameOverSheet(platform::SceneObject* parent);
// Lays a sheet's parts out in either form; its height above the bottom edge is its animation's.
void LayOutGameOverSheet(platform::SceneObject& sheet, bool row);

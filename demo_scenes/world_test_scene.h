#pragma once

namespace platform {
class Engine;
}

// The 3D test scene (`--scene-test 3d`): a walled floor of tiles, a ball that rolls to the next wall on
// the arrow keys (painting the tiles it crosses, raising dust, hopping on space), and a crate that falls
// onto a bar through a trigger volume, which lights the bar and throws confetti.
void BuildWorldTestScene(platform::Engine& engine);

// Where things stand in it, for the scene's tests.
namespace world_test_scene {
inline constexpr int columns = 7;
inline constexpr int rows = 9;
}  // namespace world_test_scene

/*
 * Hands the engine the builders of the two 3D games and the 3D test scene, each under the name its
 * scene is registered by.
 */
#include "app/scene_list.h"

#include "demo_scenes/world_test_scene.h"
#include "falling_ball/falling_ball_scene.h"
#include "paint_maze/paint_maze_scene.h"
#include "platform/core/engine.h"

void Provide3DScenes(platform::Engine& engine) {
    engine.scenes.ProvideScene("PaintMaze", [](platform::Engine& e) { BuildPaintMazeScene(e); });
    engine.scenes.ProvideScene("Plummet", BuildFallingBallScene);
    engine.scenes.ProvideScene(kWorldTestSceneName, BuildWorldTestScene);
}

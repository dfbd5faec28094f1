/*
 * Carries a scene change from request to load: a start records the destination, fires the
 * animation trigger, waits and then asks the engine for the scene. StartSceneTransition sets
 * origin before it starts the routine, because the routine clears origin once the trigger has been
 * fired.
 */
#include "shell/scene_loader.h"

#include "platform/core/engine.h"

using namespace platform;

void SceneLoader::Awake() {
    Instance.KeepFirstDestroySecond(this);
    DontDestroyOnLoad(gameObject());
}

void SceneLoader::LoadScene(const std::string& name) { StartCoroutine(StartLoadScene(name)); }

void SceneLoader::LoadScene(int index) { StartCoroutine(StartLoadScene(index)); }

// The name is taken by value: the routine outlives the caller's string.
Routine SceneLoader::StartLoadScene(std::string name) {
    destinationName = name;
    if (Animator* a = animator.Get()) a->SetTrigger("Start");
    origin = nullptr;  // one start's, not the next one's
    co_await WaitForSeconds(transitionTime);
    gameObject()->GetEngine().scenes.LoadScene(name);
}

Routine SceneLoader::StartLoadScene(int index) {
    // The empty name marks the destination as a number. A name left by an earlier start would
    // otherwise be taken for the destination and the index ignored.
    destinationName.clear();
    destinationIndex = index;
    if (Animator* a = animator.Get()) a->SetTrigger("Start");
    origin = nullptr;
    co_await WaitForSeconds(transitionTime);
    gameObject()->GetEngine().scenes.LoadScene(index);
}

bool StartSceneTransition(Engine& engine, const std::string& name, RectTransform* from) {
    SceneLoader* loader = SceneLoader::Instance.Get(engine);
    if (!loader) return false;
    loader->origin = from;
    loader->StartCoroutine(loader->StartLoadScene(name));
    return true;
}

bool StartSceneTransition(Engine& engine, int index, RectTransform* from) {
    SceneLoader* loader = SceneLoader::Instance.Get(engine);
    if (!loader) return false;
    loader->origin = from;
    loader->StartCoroutine(loader->StartLoadScene(index));
    return true;
}

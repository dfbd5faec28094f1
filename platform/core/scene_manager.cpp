/*
 * Keeps the ordered list of scenes and swaps them in two steps: a request records a build index in
 * `pending`, and ApplyPendingLoad later destroys the old objects and runs the builder. Direct and
 * asynchronous loads meet in that one slot, because AdvanceAsync copies its target there once
 * progress is full and activation is allowed. A request for a scene without a builder stays
 * pending until ProvideScene supplies one, AbandonWaitingLoad drops it or another request replaces
 * it.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

void SceneManager::AddScene(std::string name, Builder build) { scenes.push_back({std::move(name), std::move(build)}); }

void SceneManager::AddLateScene(std::string name) { scenes.push_back({std::move(name), nullptr}); }

bool SceneManager::ProvideScene(const std::string& name, Builder build) {
    auto index = IndexOf(name);
    if (!index || !build) return false;
    Entry& entry = scenes[static_cast<size_t>(*index)];
    if (entry.build) return false;
    entry.build = std::move(build);
    return true;
}

bool SceneManager::HasArrived(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < SceneCount() && scenes[static_cast<size_t>(buildIndex)].build != nullptr;
}

bool SceneManager::AbandonWaitingLoad() {
    if (!IsWaitingForScene()) return false;
    // An operation aimed at the same scene goes too; otherwise the next AdvanceAsync could make it
    // pending again and the wait would restart.
    if (asyncOperation && asyncTarget == *pending) asyncOperation.reset();
    pending.reset();
    waitNoted = false;
    return true;
}

std::optional<int> SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Write("Scene " + std::to_string(buildIndex) + " is not in the build; staying in the current scene");
        return false;
    }
    pending = buildIndex;
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    auto index = IndexOf(name);
    if (!index) {
        Log::Write("Scene '" + name + "' is not in the build; staying in the current scene");
        return false;
    }
    pending = *index;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Write("Scene " + std::to_string(buildIndex) + " is not in the build; staying in the current scene");
        return operation;  // never done, like a load that cannot start
    }
    asyncOperation = operation;
    asyncTarget = buildIndex;
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto index = IndexOf(name);
    // An unknown name becomes -1, which the index overload rejects, so the caller still gets a
    // non-null operation that never finishes.
    return LoadSceneAsync(index ? *index : -1);
}

SceneInfo SceneManager::GetActiveScene() const {
    if (active < 0) return {};
    return {active, scenes[static_cast<size_t>(active)].name};
}

void SceneManager::AdvanceAsync() {
    if (!asyncOperation) return;
    // Building a scene takes one step here, so the bar is shown climbing over a few frames.
    asyncOperation->progress = std::min(0.9f, asyncOperation->progress + 0.3f);
    // From 0 the progress goes 0.3, 0.6, 0.9, so the third call is the first that can request the
    // scene. While activation is held back it stays at 0.9 and the flag is checked again on each
    // call.
    if (asyncOperation->progress >= 0.9f && asyncOperation->allowSceneActivation) pending = asyncTarget;
}

bool SceneManager::ApplyPendingLoad() {
    if (!pending) return false;
    int index = *pending;
    if (!HasArrived(index)) {
        // The current scene stays (under the transition that asked for this one) until it arrives.
        if (!waitNoted) Log::Write("Scene '" + scenes[static_cast<size_t>(index)].name + "' has not arrived yet; it opens when it does");
        waitNoted = true;
        return false;
    }
    // Cleared before anything is destroyed or built, so a load requested during that work stays
    // pending for a later call.
    pending.reset();
    waitNoted = false;
    engine.DestroySceneObjects();
    active = index;
    {
        // Every object of the scene is wired before any of them wakes.
        Engine::WakeHold hold(engine);
        scenes[static_cast<size_t>(index)].build(engine);
    }
    // A direct load of the same scene also completes the operation; one aimed at another scene
    // keeps running.
    if (asyncOperation && asyncTarget == index) {
        asyncOperation->progress = 1.0f;
        asyncOperation->isDone = true;
        asyncOperation.reset();
    }
    sceneLoaded.Invoke(GetActiveScene());
    return true;
}

}  // namespace platform

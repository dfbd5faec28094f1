#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {

class Engine;

// A scene of the build: its number is its place in the build list.
struct SceneInfo {
    int buildIndex = -1;
    std::string name;
};

// The progress of an asynchronous scene load: 0 to 0.9 while loading, then done.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// The build list and scene changes. A load replaces every object that is not persistent at the end
// of the frame in which it was asked for; the last request of a frame wins.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : engine(engine) {}

    void AddScene(std::string name, Builder build);
    // A scene whose builder comes later (code fetched after the start): it has its place in the build
    // list from now on, and a load of it waits, with the current scene still up, until the builder
    // arrives through ProvideScene.
    void AddLateScene(std::string name);
    // Fills in a late scene's builder; false when no late scene has that name or it already arrived.
    bool ProvideScene(const std::string& name, Builder build);
    bool HasArrived(int buildIndex) const;
    // Drops a load that waits for a scene that has not arrived (its code could not be fetched); true
    // when there was one.
    bool AbandonWaitingLoad();
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    std::optional<int> IndexOf(const std::string& name) const;

    bool LoadScene(int buildIndex);
    bool LoadScene(const std::string& name);
    // Loads over a few frames; progress climbs to 0.9, then the scene replaces the current one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    SceneInfo GetActiveScene() const;
    // Runs after the new scene's Awake and OnEnable calls and before any of its Start calls.
    Event<SceneInfo> sceneLoaded;

    // Frame-loop hooks. ApplyPendingLoad says whether a scene was built.
    void AdvanceAsync();
    bool ApplyPendingLoad();
    bool HasPendingLoad() const { return pending.has_value(); }
    // A load has been asked for a late scene that has not arrived yet.
    bool IsWaitingForScene() const { return pending && !HasArrived(*pending); }
    bool IsLoading() const { return pending.has_value() || asyncOperation != nullptr; }

private:
    struct Entry {
        std::string name;
        Builder build;
    };

    Engine& engine;
    std::vector<Entry> scenes;
    int active = -1;
    std::optional<int> pending;
    std::shared_ptr<AsyncOperation> asyncOperation;
    int asyncTarget = -1;
    bool waitNoted = false;  // the wait for a late scene has been logged
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/frame_pacing.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/input.h"
#include "platform/resources/resources.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/settings.h"
#include "platform/core/tween.h"

namespace platform {

// The one context of a run: owns every scene object and the services they use (clock, random source,
// stored settings, resources, input; other layers' services as extensions), and runs the frame: input,
// fixed physics steps, Start and Update, routines, animations, LateUpdate, destructions and scene loads,
// drawing. One Tick never blocks. There is no current engine: a component reaches its own through
// GetEngine(), a scene builder through the Engine& it is given, so two engines in one process never
// see each other.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of the given length in seconds (real time; game time is scaled).
    void Tick(double frameSeconds);

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);
    // Destroys at the end of the frame, or once `delay` seconds of game time have passed.
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DontDestroyOnLoad(SceneObject* object);
    // A copy of a template: builds it under the parent, then wakes it, so Awake sees every field the
    // template set.
    SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

    SceneObject* Find(const std::string& name) const;
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    // Wiring before waking: while a hold is alive, components created get neither Awake nor OnEnable;
    // when the outermost hold ends they get them in creation order (those on hidden objects wait until
    // their object first becomes active). Scene loads and Instantiate hold, so a builder sets every
    // field before any Awake reads it.
    class WakeHold {
    public:
        explicit WakeHold(Engine& engine) : engine(engine) { ++engine.wakeHolds; }
        ~WakeHold() { engine.ReleaseWake(); }
        WakeHold(const WakeHold&) = delete;
        WakeHold& operator=(const WakeHold&) = delete;

    private:
        Engine& engine;
    };
    bool HoldsWake() const { return wakeHolds > 0; }

    Clock clock;
    Time time{clock};
    int maxPhysicsStepsPerFrame = 5;
    float maxFrameTime = 1.0f / 3.0f;
    // The frame after a scene load counts at most this long: building the scene is not play time, so
    // what glides or counts in the new scene starts from the same place however slow the build was.
    float maxFrameTimeAfterLoad = 1.0f / 60.0f;
    Random random;
    Settings settings;  // memory only unless the runtime gives it a directory; flushed after a frame that changed it
    Resources resources;
    Input input;
    RoutineScheduler routines{clock};
    TweenRunner tweens;
    SceneManager scenes{*this};

    // Hooks of the platform layer, called at their place in the frame.
    Event<> onReadInput;
    Event<> onPhysicsStep;  // after FixedUpdate: simulate, then report triggers
    Event<> onDraw;
    Event<> onEndOfFrame;

    // Layers that change the picture outside the canvases (physics, particles, the 3D world) call this in
    // each frame their state moves: that frame is drawn and the next follows without an idle wait. A
    // request made between frames counts for the next one.
    void RequestFrame() { frameRequested = true; }
    bool FrameRequested() const { return frameRequested; }
    // What the last frame did inside the engine (the runtime adds input and drawing), for the desktop
    // loop's idle wait.
    const FrameActivity& LastActivity() const { return activity; }

    // A service of another layer that lives as long as this engine (the mixer, the physics world, ...),
    // made on first use as T(Engine&), or T() when it needs no engine. Extensions outlive every object, so components can leave them in
    // OnDisable and OnDestroy; they go in reverse order of making.
    template <typename T>
    T& Extension();

    // Removes every object (persistent ones too); used at shutdown.
    void Clear();
    // Scene loads: every object that is not persistent goes now.
    void DestroySceneObjects();
    void CallTriggerEnter(SceneObject* object, SceneObject* other);
    void CallTriggerExit(SceneObject* object, SceneObject* other);
    // Destroyed, or due to go at the end of this frame (itself or an ancestor): such an object takes
    // no further reports.
    bool IsDestroyDue(const SceneObject* object) const;

private:
    friend class SceneObject;
    friend class Component;

    void RegisterComponent(Component* component);
    void ReleaseWake();
    void CallAwake(Component* c);
    void CallOnEnable(Component* c);
    void CallOnDisable(Component* c);
    // sweep: false when destroying many trees in a row, which then sweep once.
    void DestroyTree(SceneObject* object, bool sweep = true);
    // Frees the objects destroyed.
    void SweepDestroyed();
    void DestroyComponentNow(Component* component);
    void ApplyDestructions();
    void StartLoadedScene();
    template <typename F>
    void ForEachLive(F&& f);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> order;  // creation order; null where destroyed
    size_t destroyedSinceCompact = 0;
    struct PendingDestroy {
        std::weak_ptr<LifeToken> token;
        SceneObject* object;
        Component* component;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroys;
    double fixedAccumulator = 0;
    bool frameRequested = false;
    bool objectsChanged = false;  // made or removed during the frame
    bool loadedLastFrame = false;
    FrameActivity activity;
    void NoteActivity();
    int wakeHolds = 0;
    struct PendingWake {
        std::weak_ptr<LifeToken> token;
        Component* component;
    };
    std::vector<PendingWake> pendingWake;
    struct ExtensionSlot {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<ExtensionSlot> extensions;
};

template <typename T>
T& Engine::Extension() {
    for (auto& slot : extensions)
        if (slot.type == std::type_index(typeid(T))) return *static_cast<T*>(slot.object.get());
    std::shared_ptr<T> object;
    if constexpr (std::is_constructible_v<T, Engine&>) object = std::make_shared<T>(*this);
    else object = std::make_shared<T>();
    T& result = *object;
    extensions.push_back({std::type_index(typeid(T)), std::move(object)});
    return result;
}

template <typename T>
T* Engine::FindObjectOfType() const {
    for (Component* c : order)
        if (c && !c->destroying && c->gameObject()->activeInHierarchy())
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType() const {
    std::vector<T*> result;
    for (Component* c : order)
        if (c && !c->destroying && c->gameObject()->activeInHierarchy())
            if (auto* typed = dynamic_cast<T*>(c)) result.push_back(typed);
    return result;
}

template <typename T>
T* Component::FindObjectOfType() const {
    return GetEngine().FindObjectOfType<T>();
}

template <typename T>
std::vector<T*> Component::FindObjectsOfType() const {
    return GetEngine().FindObjectsOfType<T>();
}

}  // namespace platform

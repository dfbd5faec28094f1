#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/tween/tween.h"

namespace platform {

class Settings;

// Owns every scene object and runs the frame: input, fixed physics steps, Start and Update, routines,
// animations, LateUpdate, destructions and scene loads, drawing. One Tick never blocks.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose frame is running (the last one made); the Unity-style statics go through it.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of the given length in seconds (real time; game time is scaled).
    void Tick(double frameSeconds);

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr,
                              std::unique_ptr<Transform> transform = nullptr);
    // Destroys at the end of the frame, or once `delay` seconds of game time have passed.
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DontDestroyOnLoad(SceneObject* object);

    SceneObject* Find(const std::string& name) const;
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    Clock clock;
    int maxPhysicsStepsPerFrame = 5;
    float maxFrameTime = 1.0f / 3.0f;
    RoutineScheduler routines{clock};
    TweenRunner tweens;
    SceneManager scenes{*this};
    Settings* settings = nullptr;  // the stored settings, flushed after any frame that changed them

    // Hooks of the platform layer, called at their place in the frame.
    Event<> onReadInput;
    Event<> onPhysicsStep;  // after FixedUpdate: simulate, then report triggers
    Event<> onDraw;
    Event<> onEndOfFrame;

    // A service of another layer that lives as long as this engine (the physics world, ...), made on
    // first use as T(Engine&). Extensions outlive every object, so components can leave them in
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
    void CallAwake(Component* c);
    void CallOnEnable(Component* c);
    void CallOnDisable(Component* c);
    void DestroyTree(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void ApplyDestructions();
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
    Engine* previous = nullptr;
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
    auto object = std::make_shared<T>(*this);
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

// Unity-style shorthands on the current engine.
inline void Destroy(SceneObject* object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }
inline void DontDestroyOnLoad(SceneObject* object) { Engine::Current().DontDestroyOnLoad(object); }
inline SceneObject* Find(const std::string& name) { return Engine::Current().Find(name); }
template <typename T>
T* FindObjectOfType() { return Engine::Current().FindObjectOfType<T>(); }
template <typename T>
std::vector<T*> FindObjectsOfType() { return Engine::Current().FindObjectsOfType<T>(); }
inline SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

// A template object: a function that builds a fresh object tree under the given parent.
using Prefab = std::function<SceneObject*(SceneObject* parent)>;
inline SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr) { return prefab(parent); }
SceneObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

}  // namespace platform

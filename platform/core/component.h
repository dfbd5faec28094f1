#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {

class SceneObject;
class Transform;
class Engine;
class Routine;
class RoutineBinding;
class RoutineHandle;

// A template object: a function that builds a fresh object tree under the given parent.
using Prefab = std::function<SceneObject*(SceneObject* parent)>;

// A behaviour attached to a scene object and called by the frame loop.
// Lifecycle: Awake at creation (or when its object first becomes active; inside a scene builder or a
// template copy, once that has returned: see Engine::WakeHold), OnEnable whenever it becomes
// enabled and active, Start once before its first Update, then Update / FixedUpdate / LateUpdate every
// frame while enabled and active, OnDisable when it stops being so, OnDestroy when it is destroyed.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* gameObject() const { return owner; }
    // The engine that runs this component's object: its clock, services and extensions.
    Engine& GetEngine() const;
    Transform* transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The Unity-style statics, on this component's own engine.
    void Destroy(SceneObject* object, float delay = 0) const;
    void Destroy(Component* component) const;
    void DontDestroyOnLoad(SceneObject* object) const;
    SceneObject* Find(const std::string& name) const;
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr) const;
    SceneObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    // Runs the routine at once up to its first wait; it ends when this component is destroyed or its
    // object is hidden, and when any of alsoBoundTo is destroyed: name there whatever else it writes
    // into (routine.h). Does nothing on a hidden object.
    RoutineHandle StartCoroutine(Routine routine, std::initializer_list<RoutineBinding> alsoBoundTo = {});
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    std::weak_ptr<LifeToken> Token() const { return token; }
    // Ranks components by when they were made (earlier ranks lower); the numbers themselves shift.
    size_t CreationOrder() const { return orderIndex; }

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(SceneObject* /*other*/) {}
    virtual void OnTriggerExit(SceneObject* /*other*/) {}

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner = nullptr;
    std::shared_ptr<LifeToken> token = std::make_shared<LifeToken>();
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable is owed
    bool destroying = false;
    bool wakePending = false;  // created under a wake hold that has not ended yet
    size_t orderIndex = 0;
};

}  // namespace platform

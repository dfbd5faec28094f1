/*
 * Defines the scene node and the typed ways to add and find its components. A node owns its
 * components, while its links to parent and children are plain pointers. AddComponent brings in
 * what a class requires, then hands the new component to Attach, which registers it and wakes it
 * if the node is shown. The lookups test types with dynamic_cast, so asking for a base class finds
 * derived ones, and they pass over components being destroyed. The pointers they return are
 * borrowed.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/transform.h"

namespace platform {

class Engine;

// A node of a scene: named, tagged, shown or hidden, with a transform, children and components.
// Created and destroyed through the Engine.
class SceneObject {
public:
    std::string name;
    std::string tag = "Untagged";

    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // Shows or hides this object; components under it get OnEnable / OnDisable as their effective state changes.
    void SetActive(bool on);

    Transform* transform() const { return transformComponent; }
    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned number
    // and throws as well.
    SceneObject* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Moves this object under another (nullptr: to the top). Keeps the world position when asked.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    SceneObject* FindChild(const std::string& childName) const;
    SceneObject* Root();

    // Adds a component; its required components (a `Requires` tuple on the class) are added first.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool IsPersistent() const;
    bool IsDestroying() const { return destroying; }
    int SceneIndex() const { return sceneIndex; }
    // Expires with the object, so whoever keeps a raw pointer can check the token before using it.
    std::weak_ptr<LifeToken> Token() const { return token; }
    Engine& GetEngine() const { return *engine; }

private:
    friend class Engine;
    SceneObject(Engine& engine, std::string objectName);

    Component* Attach(std::unique_ptr<Component> component);
    void ActivateTree();
    void DeactivateTree();
    template <typename T, typename Tuple, size_t... I>
    void AddRequired(std::index_sequence<I...>);

    Engine* engine;
    std::shared_ptr<LifeToken> token = std::make_shared<LifeToken>();
    bool active = true;
    bool persistent = false;
    // While set, Attach does not wake new components and ActivateTree does nothing.
    bool destroying = false;
    int sceneIndex = -1;
    // The parent link and the parent's children list must change together, as in SetParent.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    // Held by pointer so that a component keeps its address when the vector grows.
    std::vector<std::unique_ptr<Component>> components;
    // Null until Attach sees the first Transform. SetParent uses it without a check, so an object
    // needs its Transform before it is moved.
    Transform* transformComponent = nullptr;
};

template <typename T>
concept HasRequires = requires { typename T::Requires; };

// The comma fold goes through the tuple from left to right and adds only what is not there yet.
// Each added component pulls in its own requirements first, through the same AddComponent. Both
// branches are cast to void so that their types agree.
template <typename T, typename Tuple, size_t... I>
void SceneObject::AddRequired(std::index_sequence<I...>) {
    ((GetComponent<std::tuple_element_t<I, Tuple>>() ? void() : void(AddComponent<std::tuple_element_t<I, Tuple>>())), ...);
}

template <typename T, typename... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The inner block is compiled only for classes with a Requires type, so others need not
    // declare an empty one.
    if constexpr (HasRequires<T>) {
        using Tuple = typename T::Requires;
        AddRequired<T, Tuple>(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
    }
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    // Awake and OnEnable may run inside this call, before the caller has the pointer. The required
    // components are attached by then, so Awake can look them up.
    Attach(std::move(component));
    return raw;
}

// With several matches, the one added first wins.
template <typename T>
T* SceneObject::GetComponent() const {
    for (auto& c : components)
        if (!c->destroying)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    // A hidden object ends the search for its whole branch, as nothing below it can be shown
    // either.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    // Depth first: this object, then each child's whole branch before the next child.
    if (T* own = GetComponent<T>()) return own;
    for (SceneObject* child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy()) return result;
    // Unlike GetComponent, this takes every match on the object, in the order added; the
    // children's matches follow branch by branch.
    for (auto& c : components)
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying) result.push_back(typed);
    for (SceneObject* child : children) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), more.begin(), more.end());
    }
    return result;
}

// Starts at this object itself and goes up to the root, whether the objects are shown or not.
template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

// Defined here rather than with Component because it needs the full SceneObject class.
inline Engine& Component::GetEngine() const { return owner->GetEngine(); }

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace platform

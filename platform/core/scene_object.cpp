/*
 * Maintains a tree of objects and drives the Awake, OnEnable and OnDisable calls of their
 * components through the engine. SetActive and SetParent compare the effective activity before and
 * after a change and walk the subtree only when it flipped. Those callbacks can alter the tree in
 * the middle of a walk, so the walks recheck state and go through copies of the child lists.
 * Transforms store values relative to the parent and work out world values up the chain on
 * request.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

SceneObject::SceneObject(Engine& e, std::string objectName) : name(std::move(objectName)), engine(&e) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->active) return false;
    return true;
}

bool SceneObject::IsPersistent() const {
    const SceneObject* o = this;
    while (o->parent) o = o->parent;
    // Only the root's flag counts, so a flag set on a child alone has no effect here.
    return o->persistent;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent) o = o->parent;
    return o;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    if (!transformComponent)
        if (auto* t = dynamic_cast<Transform*>(raw)) transformComponent = t;
    // The object owns the component before any callback runs; `raw` stays valid because moving the
    // unique_ptr does not move the component.
    components.push_back(std::move(component));
    engine->RegisterComponent(raw);
    if (engine->HoldsWake()) {
        // A builder is still wiring: Awake and OnEnable come when its hold ends.
        raw->wakePending = true;
        engine->pendingWake.push_back({raw->Token(), raw});
    } else if (activeInHierarchy() && !destroying) {
        engine->CallAwake(raw);
        // Awake may have disabled the component, hidden its object or started its destruction, so
        // all of that is checked afresh; enableCalled prevents a second OnEnable.
        if (raw->isEnabled && activeInHierarchy() && !raw->enableCalled && !raw->destroying) engine->CallOnEnable(raw);
    }
    return raw;
}

void SceneObject::SetActive(bool on) {
    if (active == on) return;
    bool wasActive = activeInHierarchy();
    active = on;
    bool nowActive = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and no callback
    // runs until the parent becomes active.
    if (!wasActive && nowActive) ActivateTree();
    if (wasActive && !nowActive) DeactivateTree();
}

void SceneObject::ActivateTree() {
    if (destroying) return;
    // An index is used because Awake or OnEnable may attach components and reallocate the vector,
    // which would invalidate an iterator.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!activeInHierarchy()) return;  // a component hid its own object again
        Component* c = components[i].get();
        if (c->destroying || c->wakePending) continue;
        if (!c->awoken) engine->CallAwake(c);
        if (c->isEnabled && !c->enableCalled && activeInHierarchy()) engine->CallOnEnable(c);
    }
    // Callbacks below may add, remove or reorder children, so the walk uses a copy; the parent
    // check skips a child that has moved elsewhere meanwhile.
    std::vector<SceneObject*> snapshot = children;
    for (SceneObject* child : snapshot)
        if (child->active && child->parent == this) child->ActivateTree();
}

void SceneObject::DeactivateTree() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->enableCalled) engine->CallOnDisable(c);
        // Coroutines stop even for a disabled component, which gets no OnDisable here.
        engine->routines.StopAll(c);
    }
    std::vector<SceneObject*> snapshot = children;
    for (SceneObject* child : snapshot)
        if (child->active && child->parent == this) child->DeactivateTree();
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (SceneObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // never under its own descendant
    bool wasActive = activeInHierarchy();
    // Read while the old parent still applies. The object needs its Transform attached before it
    // can be moved in the tree.
    Vec3 world = transformComponent->GetPosition();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // Needs the new parent in place, since the saved point is converted into its space: world
    // (5,0,0) under an unrotated, unscaled parent at (2,0,0) becomes local (3,0,0). Rotation and
    // scale keep their local values either way.
    if (worldPositionStays) transformComponent->SetPosition(world);
    bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive) ActivateTree();
    if (wasActive && !nowActive) DeactivateTree();
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void SceneObject::SetAsLastSibling() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent->children.push_back(this);
}

void SceneObject::SetAsFirstSibling() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin(), this);
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (SceneObject* child : children)
        if (child->name == childName) return child;
    // Direct children were all checked first; from here the search is depth-first, so a deep match
    // under the first child beats a shallower one under the second.
    for (SceneObject* child : children)
        if (SceneObject* found = child->FindChild(childName)) return found;
    return nullptr;
}

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }

bool Component::isActiveAndEnabled() const { return isEnabled && !destroying && owner->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (isEnabled == on) return;
    isEnabled = on;
    // The new flag is kept even when nothing is called now; ActivateTree reads it when the object
    // becomes active.
    if (!owner->activeInHierarchy() || destroying || wakePending) return;
    Engine& engine = owner->GetEngine();
    if (on) {
        if (!awoken) engine.CallAwake(this);
        if (!enableCalled) engine.CallOnEnable(this);
    } else if (enableCalled) {
        engine.CallOnDisable(this);
    }
}

void Component::Destroy(SceneObject* object, float delay) const { GetEngine().Destroy(object, delay); }
void Component::Destroy(Component* component) const { GetEngine().Destroy(component); }
void Component::DontDestroyOnLoad(SceneObject* object) const { GetEngine().DontDestroyOnLoad(object); }
SceneObject* Component::Find(const std::string& name) const { return GetEngine().Find(name); }
SceneObject* Component::Instantiate(const Prefab& prefab, SceneObject* parent) const {
    return GetEngine().Instantiate(prefab, parent);
}
SceneObject* Component::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, SceneObject* parent) const {
    return GetEngine().Instantiate(prefab, position, rotation, parent);
}

RoutineHandle Component::StartCoroutine(Routine routine, std::initializer_list<RoutineBinding> alsoBoundTo) {
    // An empty handle means nothing was started. A component that is merely disabled can still
    // start a coroutine.
    if (!owner->activeInHierarchy() || destroying) return {};
    return owner->GetEngine().routines.Start(this, std::move(routine), alsoBoundTo);
}

void Component::StopCoroutine(const RoutineHandle& routine) { owner->GetEngine().routines.Stop(routine); }

void Component::StopAllCoroutines() { owner->GetEngine().routines.StopAll(this); }

Vec3 Transform::GetPosition() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::GetRotation() const {
    Transform* p = Parent();
    return p ? p->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    Transform* p = Parent();
    if (!p) {
        localRotation = world;
        return;
    }
    Quat pr = p->GetRotation();
    Quat inverse{-pr.x, -pr.y, -pr.z, pr.w};
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left. Negating x, y and z gives that inverse only for a unit quaternion.
    localRotation = inverse * world;
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? p->LossyScale().Scaled(localScale) : localScale;
}

Transform* Transform::Parent() const {
    SceneObject* p = gameObject()->Parent();
    return p ? p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then translation; InverseTransformPoint undoes them in the opposite
    // order, and changing one means changing the other.
    return GetPosition() + GetRotation().Rotate(local.Scaled(LossyScale()));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Quat r = GetRotation();
    Quat inverse{-r.x, -r.y, -r.z, r.w};
    Vec3 d = inverse.Rotate(world - GetPosition());
    Vec3 s = LossyScale();
    // A scale of almost zero would divide into infinity or NaN, so 1 is used instead: an offset of
    // 4 on an axis with scale 0 stays 4.
    auto safe = [](float v) { return std::fabs(v) < 1e-9f ? 1.0f : v; };
    return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

}  // namespace platform

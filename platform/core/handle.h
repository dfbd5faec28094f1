#pragma once

#include <memory>

namespace platform {

// Shared by an object or component and the weak references to it. It goes with the thing it stands
// for, so a weak reference that still locks means the thing's memory is still there.
struct LifeToken {};

// The life token of a plain object (neither a scene object nor a component), so that it can own
// listeners and be held by handles: they let go of it when it goes.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<LifeToken> Token() const { return token; }

private:
    std::shared_ptr<LifeToken> token = std::make_shared<LifeToken>();
};

// A weak reference to a scene object or component that reads as absent once it is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) { Reset(object); }
    template <typename U>
    Handle(const Handle<U>& other) : pointer(other.pointer), token(other.token) {}

    void Reset(T* object) {
        pointer = object;
        token = object ? object->Token() : std::weak_ptr<LifeToken>();
    }

    T* Get() const { return token.expired() ? nullptr : pointer; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <typename U>
    friend class Handle;
    T* pointer = nullptr;
    std::weak_ptr<LifeToken> token;
};

}  // namespace platform

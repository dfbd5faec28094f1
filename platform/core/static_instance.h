#pragma once

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

// The one live instance of a component class that others address. A destroyed instance reads as absent,
// so every new load of a scene registers fresh ones.
template <typename T>
class StaticInstance {
public:
    T* Get() const { return handle.Get(); }
    explicit operator bool() const { return static_cast<bool>(handle); }
    T* operator->() const { return handle.Get(); }

    // Takes the place only when no live instance holds it.
    bool RegisterIfNoneLive(T* self) {
        if (handle) return false;
        handle.Reset(self);
        return true;
    }
    // Always takes the place.
    void Replace(T* self) { handle.Reset(self); }
    // Takes the place when free; a second copy destroys its own object and reports false.
    bool KeepFirstDestroySecond(T* self) {
        if (handle && handle.Get() != self) {
            self->GetEngine().Destroy(self->gameObject());
            return false;
        }
        handle.Reset(self);
        return true;
    }
    void Clear() { handle = nullptr; }

private:
    Handle<T> handle;
};

}  // namespace platform

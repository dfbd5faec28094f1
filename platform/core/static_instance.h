#pragma once

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

// The one live instance of a component class that others address, one per engine: the instance is
// held by the engine (an extension), so two engines never see each other's. A destroyed instance
// reads as absent, so every new load of a scene registers fresh ones. The object itself holds nothing;
// it only names the class and its registration rule.
template <typename T>
class StaticInstance {
public:
    // This engine's instance, or null.
    T* Get(Engine& engine) const { return SlotOf(engine).Get(); }

    // Takes the place only when no live instance holds it.
    bool RegisterIfNoneLive(T* self) {
        Handle<T>& handle = SlotOf(self->GetEngine());
        if (handle) return false;
        handle.Reset(self);
        return true;
    }
    // Always takes the place.
    void Replace(T* self) { SlotOf(self->GetEngine()).Reset(self); }
    // Takes the place when free; a second copy destroys its own object and reports false.
    bool KeepFirstDestroySecond(T* self) {
        Handle<T>& handle = SlotOf(self->GetEngine());
        if (handle && handle.Get() != self) {
            self->GetEngine().Destroy(self->gameObject());
            return false;
        }
        handle.Reset(self);
        return true;
    }
    void Clear(Engine& engine) { SlotOf(engine) = nullptr; }

private:
    struct Slot {
        Handle<T> handle;
    };
    static Handle<T>& SlotOf(Engine& engine) { return engine.Extension<Slot>().handle; }
};

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// A callback list: handlers run in the order they were added. Every handler has an owner (a component,
// a scene object, or a plain object's Lifetime) and goes when its owner is destroyed, even in the
// middle of a call, so a handler may capture its owner and call into it: it never runs after it. Give
// as owner what the handler calls.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    template <typename Owner>
    void AddListener(const Owner* owner, Handler handler) {
        handlers.push_back({std::move(handler), owner->Token()});
    }

    // Handlers added during a call wait for the next one.
    void Invoke(Args... args) {
        ++depth;
        size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers[i].owner.expired()) handlers[i].handler = nullptr;
            if (handlers[i].handler) {
                Handler h = handlers[i].handler;  // its owner may go while it runs
                h(args...);
            }
        }
        if (--depth == 0) Compact();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& entry : handlers) n += entry.handler && !entry.owner.expired() ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Handler handler;
        std::weak_ptr<LifeToken> owner;
    };

    void Compact() {
        std::erase_if(handlers, [](const Entry& e) { return !e.handler || e.owner.expired(); });
    }

    std::vector<Entry> handlers;
    int depth = 0;
};

}  // namespace platform

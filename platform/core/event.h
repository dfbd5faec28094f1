#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

// A callback list: handlers run in the order they were added; removing one during a call is safe.
// A handler added with an owner (a component or object) goes when its owner is destroyed, so a handler
// that captures its owner never runs after it.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id AddListener(Handler handler) { return Add(std::move(handler), {}, false); }
    template <typename Owner>
    Id AddListener(const Owner* owner, Handler handler) {
        return Add(std::move(handler), owner->Token(), true);
    }

    void RemoveListener(Id id) {
        for (auto& entry : handlers)
            if (entry.id == id) entry.handler = nullptr;
        if (depth == 0) Compact();
    }

    void RemoveAllListeners() {
        for (auto& entry : handlers) entry.handler = nullptr;
        if (depth == 0) Compact();
    }

    // Handlers added during a call wait for the next one.
    void Invoke(Args... args) {
        ++depth;
        size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers[i].hasOwner && handlers[i].owner.expired()) handlers[i].handler = nullptr;
            if (handlers[i].handler) {
                Handler h = handlers[i].handler;  // a handler may remove itself while running
                h(args...);
            }
        }
        if (--depth == 0) Compact();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& entry : handlers) n += entry.handler && !(entry.hasOwner && entry.owner.expired()) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        std::weak_ptr<LifeToken> owner;
        bool hasOwner = false;
    };

    Id Add(Handler handler, std::weak_ptr<LifeToken> owner, bool hasOwner) {
        Id id = ++lastId;
        handlers.push_back({id, std::move(handler), std::move(owner), hasOwner});
        return id;
    }

    void Compact() {
        std::erase_if(handlers, [](const Entry& e) { return !e.handler || (e.hasOwner && e.owner.expired()); });
    }

    std::vector<Entry> handlers;
    Id lastId = 0;
    int depth = 0;
};

}  // namespace platform

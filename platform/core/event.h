#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A callback list: handlers run in the order they were added; removing one during a call is safe.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id AddListener(Handler handler) {
        Id id = ++lastId;
        handlers.push_back({id, std::move(handler)});
        return id;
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
            if (handlers[i].handler) {
                Handler h = handlers[i].handler;  // a handler may remove itself while running
                h(args...);
            }
        }
        if (--depth == 0) Compact();
    }

    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& entry : handlers) n += entry.handler ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };

    void Compact() {
        std::erase_if(handlers, [](const Entry& e) { return !e.handler; });
    }

    std::vector<Entry> handlers;
    Id lastId = 0;
    int depth = 0;
};

}  // namespace platform

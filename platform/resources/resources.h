#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace platform {

// Assets registered at start-up and loaded by name; each engine has its own (engine.resources).
class Resources {
public:
    template <typename T>
    void Register(const std::string& name, std::shared_ptr<T> asset) {
        table[name] = Entry{std::type_index(typeid(T)), std::move(asset), nullptr};
    }

    // An asset made on its first Load rather than at start-up (a sound only one game plays).
    template <typename T>
    void RegisterLazy(const std::string& name, std::function<std::shared_ptr<T>()> make) {
        table[name] = Entry{std::type_index(typeid(T)), nullptr, [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }};
    }

    // The asset of that name and type, or null.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& name) {
        auto it = table.find(name);
        if (it == table.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        Entry& entry = it->second;
        if (entry.make) entry.asset = std::exchange(entry.make, nullptr)();
        return std::static_pointer_cast<T>(entry.asset);
    }

    // Whether anything is registered under the name, without making a lazy asset.
    bool Contains(const std::string& name) const { return table.count(name) > 0; }

    void Unregister(const std::string& name) { table.erase(name); }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
        std::function<std::shared_ptr<void>()> make;
    };
    std::map<std::string, Entry> table;
};

}  // namespace platform

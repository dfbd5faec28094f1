#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

// Assets registered at start-up and loaded by name; each engine has its own (engine.resources).
class Resources {
public:
    template <typename T>
    void Register(const std::string& name, std::shared_ptr<T> asset) {
        table[name] = Entry{std::type_index(typeid(T)), std::move(asset)};
    }

    // The asset of that name and type, or null.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& name) const {
        auto it = table.find(name);
        if (it == table.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(it->second.asset);
    }

    void Unregister(const std::string& name) { table.erase(name); }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
    };
    std::map<std::string, Entry> table;
};

}  // namespace platform

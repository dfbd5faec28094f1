#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

// Assets registered at start-up and loaded by name.
class Resources {
public:
    template <typename T>
    static void Register(const std::string& name, std::shared_ptr<T> asset) {
        Table()[name] = Entry{std::type_index(typeid(T)), std::move(asset)};
    }

    // The asset of that name and type, or null.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto it = Table().find(name);
        if (it == Table().end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(it->second.asset);
    }

    static void Unregister(const std::string& name) { Table().erase(name); }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
    };
    static std::map<std::string, Entry>& Table() {
        static std::map<std::string, Entry> table;
        return table;
    }
};

}  // namespace platform

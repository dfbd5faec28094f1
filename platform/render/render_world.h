#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

class Engine;
class Camera;
class Light;
class MeshRenderer;
class ContactShadow;
class WorldDrawable;

// What the 3D pass draws: the cameras, lights, renderers, shadows and other drawables that are enabled
// and active, each list in order of creation. Components join in OnEnable and leave in OnDisable, so a
// frame walks these lists without searching the scene or allocating. One per engine.
class RenderWorld {
public:
    explicit RenderWorld(Engine&) {}

    template <typename T>
    struct Entry {
        uint64_t serial;
        T* item;  // null: it left
    };
    // Entries by serial. Leaving empties an entry, and the list closes up once half of it is empty, so
    // a scene of any size joins and leaves in time that grows with its size alone.
    template <typename T>
    struct List {
        std::vector<Entry<T>> entries;
        size_t left = 0;
        auto begin() const { return entries.begin(); }
        auto end() const { return entries.end(); }
    };

    uint64_t NextSerial() { return ++serial; }

    List<Camera> cameras;
    List<Light> lights;
    List<MeshRenderer> renderers;
    List<ContactShadow> shadows;
    List<WorldDrawable> drawables;

    template <typename T>
    static void Join(List<T>& list, T* item, uint64_t serial) {
        auto at = std::lower_bound(list.entries.begin(), list.entries.end(), serial, [](const Entry<T>& e, uint64_t s) { return e.serial < s; });
        if (at != list.entries.end() && at->serial == serial) {
            if (!at->item) --list.left;
            at->item = item;
            return;
        }
        list.entries.insert(at, Entry<T>{serial, item});
    }
    template <typename T>
    static void Leave(List<T>& list, T* item, uint64_t serial) {
        auto at = std::lower_bound(list.entries.begin(), list.entries.end(), serial, [](const Entry<T>& e, uint64_t s) { return e.serial < s; });
        if (at == list.entries.end() || at->serial != serial || at->item != item) return;
        at->item = nullptr;
        if (++list.left * 2 > list.entries.size()) {
            std::erase_if(list.entries, [](const Entry<T>& e) { return !e.item; });
            list.left = 0;
        }
    }

private:
    uint64_t serial = 0;
};

}  // namespace platform

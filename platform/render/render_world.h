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
        T* item;
    };
    template <typename T>
    using List = std::vector<Entry<T>>;

    uint64_t NextSerial() { return ++serial; }

    List<Camera> cameras;
    List<Light> lights;
    List<MeshRenderer> renderers;
    List<ContactShadow> shadows;
    List<WorldDrawable> drawables;

    template <typename T>
    static void Join(List<T>& list, T* item, uint64_t serial) {
        auto at = std::lower_bound(list.begin(), list.end(), serial, [](const Entry<T>& e, uint64_t s) { return e.serial < s; });
        if (at != list.end() && at->item == item) return;
        list.insert(at, Entry<T>{serial, item});
    }
    template <typename T>
    static void Leave(List<T>& list, T* item) {
        list.erase(std::remove_if(list.begin(), list.end(), [item](const Entry<T>& e) { return e.item == item; }), list.end());
    }

private:
    uint64_t serial = 0;
};

}  // namespace platform

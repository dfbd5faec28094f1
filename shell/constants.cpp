#include "shell/constants.h"

namespace Base {

std::optional<std::string> Constants::GetSceneName(int key) {
    for (const auto& [number, name] : SceneName)
        if (number == key) return name;
    return std::nullopt;
}

}  // namespace Base

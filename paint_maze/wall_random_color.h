#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace platform {
struct Material;
}

// Colours the walls of this level with one colour of the palette.
class WallRandomColor : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::Material>> mat;
    std::shared_ptr<platform::Material> wallMat;

protected:
    void Start() override;
};

#pragma once

#include <string>
#include <string_view>

namespace platform {

// The full path of a file under the assets folder, or empty when it is nowhere to be found.
// Looks in $PASTIME_ASSETS, then $PASTIME_SOURCE_DIR/assets, then beside the executable
// ("assets", "../assets", "../../assets", "../../../assets" from SDL's base path).
std::string FindAsset(std::string_view relativePath);

}  // namespace platform

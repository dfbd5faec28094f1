/*
 * Fetches the engine's own Accessibility, made with its defaults on first use.
 */
#include "platform/core/accessibility.h"

#include "platform/core/engine.h"

namespace platform {

Accessibility& Accessibility::Of(Engine& engine) { return engine.Extension<Accessibility>(); }

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/static_instance.h"

namespace Plummet {

// The running score (one point per counted frame) and the best score kept in the stored settings.
class ScoreManager : public platform::Component {
public:
    static inline platform::StaticInstance<ScoreManager> Instance;
    static constexpr const char* bestScoreKey = "BestScore";

    int32_t score = 0;
    int32_t bestScore = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Plummet

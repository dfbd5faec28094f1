#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/core/transform.h"
#include "platform/ui/controls.h"

// The game menu: one button per game under content; entry i opens game number i + 1. The secondary
// pointer button asks for an interstitial.
class PanelAllGame : public platform::Component {
public:
    static inline platform::StaticInstance<PanelAllGame> Instance;

    std::vector<platform::Handle<platform::Button>> allGameButtons;
    platform::Handle<platform::Transform> content;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ButtonCallBack(int index);
};

#pragma once

#include "platform/core/component.h"

// The desktop's Escape and the phone's back key: closes the topmost open thing (an advertisement
// once its cross shows, the settings panel, a game's drawer or panel); with nothing open, goes home
// from a game. The menu's does nothing more; a game whose own rule takes the key turns going home off.
class BackKey : public platform::Component {
public:
    bool goesHome = true;

protected:
    void Update() override;
};

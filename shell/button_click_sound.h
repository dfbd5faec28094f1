#pragma once

#include <memory>
#include <tuple>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

// Gives the button on its object a click of its own, played on its own audio source.
// Add it after the button; a clip given here replaces the "btn-click" resource.
class ButtonClickSound : public platform::Component {
public:
    using Requires = std::tuple<platform::AudioSource>;

    explicit ButtonClickSound(platform::AudioClipPtr clip = nullptr) : audioClip(std::move(clip)) {}

    platform::Handle<platform::Button> btn;
    platform::Handle<platform::AudioSource> audioSource;
    platform::AudioClipPtr audioClip;

protected:
    void Awake() override;

private:
    void ClickCallBack();
};

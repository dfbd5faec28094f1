#pragma once

#include <memory>
#include <tuple>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"

// The asset record of the app's shared sounds, loaded by name ("Audios01").
struct Audios {
    platform::AudioClipPtr btnClick;
};

// The app-wide player of the click sound. Found or made on first use, then kept across scene loads.
class AudioManager : public platform::Component {
public:
    using Requires = std::tuple<platform::AudioSource>;

    // The live manager of that engine: an active one found in its loaded scenes, else a new object
    // "AudioManager".
    static AudioManager* Instance(platform::Engine& engine);
    // What lasts one launch of the app: held by the launch's engine.
    struct Launch {
        // The record loaded from "Audios01" by the latest manager to come to life; null when missing.
        std::shared_ptr<Audios> audios;
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }

    platform::Handle<platform::AudioSource> audioSource;

    // Plays the clip once over anything already playing; silent without a clip or a source.
    void PlaySFX(const platform::AudioClipPtr& clip);

protected:
    void Awake() override;

private:
    static inline platform::StaticInstance<AudioManager> _instance;
};

// The click every button plays: the manager is taken first, so that its creation loads the record.
void PlayClickSound(platform::Engine& engine);

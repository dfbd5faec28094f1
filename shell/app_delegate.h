#pragma once

namespace platform {
class Engine;
}

// The app-wide keeper of the sound and vibration switches. The switches live in the stored settings;
// the sound switch takes effect through the global volume. One per engine, made on first use and kept
// for the engine's life.
class AppDelegate {
public:
    explicit AppDelegate(platform::Engine& engine) : engine(engine) {}

    // The one instance of that engine's run.
    static AppDelegate& SharedManager(platform::Engine& engine);

    bool GetSoundStatus() const;
    // Sets the global volume first (1 or 0), then stores the switch.
    void SetSoundStatus(bool on);
    bool GetVibrationStatus() const;
    // Stores the switch; the volume is not touched.
    void SetVibrationStatus(bool on);

private:
    platform::Engine& engine;
};

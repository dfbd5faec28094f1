#pragma once

#include <memory>

// The app-wide keeper of the sound and vibration switches. The switches live in the stored settings;
// the sound switch takes effect through the global volume.
class AppDelegate {
public:
    static inline std::unique_ptr<AppDelegate> Instance;

    // The one instance, made on first use and kept for the process.
    static AppDelegate& SharedManager();

    bool GetSoundStatus() const;
    // Sets the global volume first (1 or 0), then stores the switch.
    void SetSoundStatus(bool on);
    bool GetVibrationStatus() const;
    // Stores the switch; the volume is not touched.
    void SetVibrationStatus(bool on);
};

/*
 * Checks the sound and vibration switches through AppDelegate, reading the engine's settings and
 * AudioListener to confirm the effects. The keys are written out as literals, so changing the
 * strings behind Constant would make these tests fail.
 */
#include "shell/app_delegate.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"

using namespace platform;

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    // Declared first because the references below are bound from it; each test gets a new one.
    Engine engine;
    Settings& settings = engine.settings;
    AudioListener& listener = engine.Extension<AudioListener>();
    AppDelegate& app = AppDelegate::SharedManager(engine);
};

TEST_F(AppDelegateTest, SharedManagerIsMadeOnceAndKeptPerEngine) {
    EXPECT_EQ(&AppDelegate::SharedManager(engine), &app);
    Engine other;
    AppDelegate& second = AppDelegate::SharedManager(other);
    EXPECT_NE(&second, &app);
    second.SetSoundStatus(false);
    EXPECT_TRUE(app.GetSoundStatus()) << "each run keeps its own switches";
    // This listener belongs to the first engine, so muting the second leaves it at full volume.
    EXPECT_EQ(listener.GetVolume(), 1.0f);
}

TEST_F(AppDelegateTest, SwitchIsOnUnlessStoredAsZero) {
    const std::vector<std::pair<std::optional<int>, bool>> cases = {{std::nullopt, true}, {0, false}, {1, true}, {2, true}};
    for (const auto& [stored, on] : cases) {
        // Clearing both keys keeps one case's value from reaching the next and leaves nothing
        // stored for the nullopt case.
        settings.DeleteKey("SoundStatus");
        settings.DeleteKey("VibrationStatus");
        if (stored) {
            settings.SetInt("SoundStatus", *stored);
            settings.SetInt("VibrationStatus", *stored);
        }
        EXPECT_EQ(app.GetSoundStatus(), on) << stored.value_or(-1);
        EXPECT_EQ(app.GetVibrationStatus(), on) << stored.value_or(-1);
    }
}

TEST_F(AppDelegateTest, SoundSwitchDrivesTheGlobalVolume) {
    app.SetSoundStatus(false);
    EXPECT_EQ(listener.GetVolume(), 0.0f);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 0);
    app.SetSoundStatus(true);
    EXPECT_EQ(listener.GetVolume(), 1.0f);
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 1);
}

TEST_F(AppDelegateTest, VibrationSwitchLeavesTheVolumeAlone) {
    listener.SetVolume(0.0f);
    app.SetVibrationStatus(true);
    EXPECT_EQ(settings.GetInt("VibrationStatus", -1), 1);
    app.SetVibrationStatus(false);
    EXPECT_EQ(settings.GetInt("VibrationStatus", -1), 0);
    EXPECT_EQ(listener.GetVolume(), 0.0f);
    // The vibration setter must not create the sound key.
    EXPECT_FALSE(settings.HasKey("SoundStatus"));
}

}  // namespace

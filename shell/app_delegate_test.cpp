#include "shell/app_delegate.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/audio_listener.h"
#include "platform/storage/settings.h"

using namespace platform;

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::SetCurrent(&settings);
        AudioListener::SetVolume(1.0f);
    }
    void TearDown() override {
        Settings::SetCurrent(nullptr);
        AudioListener::SetVolume(1.0f);
    }
    Settings settings;
    AppDelegate& app = AppDelegate::SharedManager();
};

TEST_F(AppDelegateTest, SharedManagerIsMadeOnceAndKept) {
    EXPECT_EQ(&AppDelegate::SharedManager(), &app);
    EXPECT_EQ(AppDelegate::Instance.get(), &app);
}

TEST_F(AppDelegateTest, SwitchIsOnUnlessStoredAsZero) {
    const std::vector<std::pair<std::optional<int>, bool>> cases = {{std::nullopt, true}, {0, false}, {1, true}, {2, true}};
    for (const auto& [stored, on] : cases) {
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
    EXPECT_EQ(AudioListener::GetVolume(), 0.0f);
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 0);
    app.SetSoundStatus(true);
    EXPECT_EQ(AudioListener::GetVolume(), 1.0f);
    EXPECT_EQ(settings.GetInt("SoundStatus", -1), 1);
}

TEST_F(AppDelegateTest, VibrationSwitchLeavesTheVolumeAlone) {
    AudioListener::SetVolume(0.0f);
    app.SetVibrationStatus(true);
    EXPECT_EQ(settings.GetInt("VibrationStatus", -1), 1);
    app.SetVibrationStatus(false);
    EXPECT_EQ(settings.GetInt("VibrationStatus", -1), 0);
    EXPECT_EQ(AudioListener::GetVolume(), 0.0f);
    EXPECT_FALSE(settings.HasKey("SoundStatus"));
}

}  // namespace

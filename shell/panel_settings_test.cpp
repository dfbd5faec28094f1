/*
 * Plays the settings panel as a user would, by tapping objects by name, then checks what the taps
 * leave behind: the stored settings, the listener's volume, the mixer's voices and the
 * background's scale. Each test calls OpenMenuReady before its first tap, since that loads the
 * menu scene. Reads of the store pass -1 as the fallback, which tells a missing key from a stored
 * 0 or 1.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/core/settings.h"
#include "platform/ui/controls.h"
#include "shell/panel_settings.h"
#include "shell/testing/shell_scene_test.h"

using namespace platform;

namespace {

class SettingsPanelTest : public ShellSceneTest {
protected:
    // Reached through the panel, since they sit hidden until it opens.
    Toggle* SoundToggle() { return GetEngine().FindObjectOfType<PanelSettings>()->toggleSound.Get(); }
    Toggle* VibrationToggle() { return GetEngine().FindObjectOfType<PanelSettings>()->toggleVibration.Get(); }
    Settings& Stored() { return GetEngine().settings; }
    AudioListener& Listener() { return GetEngine().Extension<AudioListener>(); }
    float BackgroundScale() { return driver->Find("settingsBG")->transform()->localScale.x; }
};

TEST_F(SettingsPanelTest, HiddenUntilOpenedThenClosedAtOnce) {
    OpenMenuReady();
    EXPECT_EQ(driver->Find("panelSetting"), nullptr);
    ASSERT_TRUE(driver->Tap("btnSetting"));
    EXPECT_NE(driver->Find("panelSetting"), nullptr);
    ASSERT_TRUE(driver->Tap("btnCross"));
    EXPECT_EQ(driver->Find("panelSetting"), nullptr);
}

TEST_F(SettingsPanelTest, OpeningAndClosingClickButFlippingDoesNot) {
    OpenMenuReady();
    // Counts are taken relative to this baseline, so voices already playing do not matter. The
    // final check expects both clicks at once, which relies on the first still sounding when the
    // second starts.
    int before = Voices();
    driver->Tap("btnSetting");
    EXPECT_EQ(Voices(), before + 1);
    driver->Tap("toggleVibration");
    EXPECT_EQ(Voices(), before + 1);
    driver->Tap("btnCross");
    EXPECT_EQ(Voices(), before + 2);
}

TEST_F(SettingsPanelTest, OpeningBouncesFromHalfToFullSize) {
    OpenMenuReady();
    driver->Tap("btnSetting");
    EXPECT_LT(BackgroundScale(), 0.6f);
    bool reachedFull = false, bouncedBack = false;
    for (int frame = 0; frame < 30; ++frame) {
        driver->Frames(1);
        float scale = BackgroundScale();
        // Tested before reachedFull is updated, so a dip counts only after an earlier frame came
        // near full size. Scales of 0.7, 0.99 and 0.9 set bouncedBack on the third frame; the 0.7
        // on the way up does not.
        if (reachedFull && scale < 0.97f) bouncedBack = true;
        if (scale > 0.98f) reachedFull = true;
    }
    EXPECT_TRUE(bouncedBack) << "out-bounce falls back from full size before it settles";
    EXPECT_FLOAT_EQ(BackgroundScale(), 1.0f);
}

TEST_F(SettingsPanelTest, FreshInstallWithTogglesOffWritesBothSwitchesOn) {
    OpenMenuReady();
    // Puts the toggles out of step with the empty store, where a missing key counts as on. Opening
    // must then flip both, and the flips write the keys.
    SoundToggle()->SetIsOnWithoutNotify(false);
    VibrationToggle()->SetIsOnWithoutNotify(false);
    // A volume that is neither silent nor full, so the 1.0 expected below can only come from
    // opening the panel.
    Listener().SetVolume(0.3f);
    driver->Tap("btnSetting");
    EXPECT_TRUE(SoundToggle()->isOn());
    EXPECT_TRUE(VibrationToggle()->isOn());
    EXPECT_EQ(Stored().GetInt("SoundStatus", -1), 1);
    EXPECT_EQ(Stored().GetInt("VibrationStatus", -1), 1);
    EXPECT_EQ(Listener().GetVolume(), 1.0f);
}

TEST_F(SettingsPanelTest, StoredSoundOffTakesEffectOnlyWhenThePanelOpens) {
    // Stored before the menu loads, so the full volume seen after loading shows that loading
    // ignores the key.
    Stored().SetInt("SoundStatus", 0);
    OpenMenuReady();
    EXPECT_EQ(Listener().GetVolume(), 1.0f) << "nothing applies the switch at launch";
    driver->Tap("btnSetting");
    EXPECT_FALSE(SoundToggle()->isOn());
    EXPECT_EQ(Stored().GetInt("SoundStatus", -1), 0);
    EXPECT_EQ(Listener().GetVolume(), 0.0f);
}

TEST_F(SettingsPanelTest, TogglesShowingTheStoredStateWriteNothing) {
    OpenMenuReady();
    driver->Tap("btnSetting");
    // HasKey rather than GetInt, because a written 1 would be a failure here even though it equals
    // the default.
    EXPECT_FALSE(Stored().HasKey("SoundStatus"));
    EXPECT_FALSE(Stored().HasKey("VibrationStatus"));
}

TEST_F(SettingsPanelTest, SoundToggleSilencesAndRestoresTheApp) {
    OpenMenuReady();
    driver->Tap("btnSetting");
    driver->Tap("toggleSound");
    EXPECT_EQ(Stored().GetInt("SoundStatus", -1), 0);
    EXPECT_EQ(Listener().GetVolume(), 0.0f);
    EXPECT_EQ(driver->TextOf("txtSoundState"), "Off");
    driver->Tap("toggleSound");
    EXPECT_EQ(Stored().GetInt("SoundStatus", -1), 1);
    EXPECT_EQ(Listener().GetVolume(), 1.0f);
}

TEST_F(SettingsPanelTest, VibrationToggleTouchesNeitherSoundNorVolume) {
    OpenMenuReady();
    driver->Tap("btnSetting");
    // Set after opening, since opening can itself change the volume. At 0.5, a stray write of
    // either 0 or 1 would show.
    Listener().SetVolume(0.5f);
    driver->Tap("toggleVibration");
    EXPECT_EQ(Stored().GetInt("VibrationStatus", -1), 0);
    EXPECT_FALSE(Stored().HasKey("SoundStatus"));
    EXPECT_EQ(Listener().GetVolume(), 0.5f);
}

}  // namespace

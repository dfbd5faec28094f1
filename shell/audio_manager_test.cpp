/*
 * Checks the shared audio manager from inside a running menu scene: it is made on first use, stays
 * the same object across scene loads, and plays clicks whatever the sound switch says. Each test
 * opens the menu first, then reaches the manager through Instance, PlayClickSound or a tapped
 * button. Voices is read before and after a sound, so plays are judged by the difference and not
 * by an absolute count.
 */
#include "shell/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/resources/resources.h"
#include "shell/app_delegate.h"
#include "shell/testing/shell_scene_test.h"

using namespace platform;

namespace {

using AudioManagerTest = ShellSceneTest;

// Objects already marked for destruction are left out, so only those that will stay are counted.
int ObjectsNamed(Engine& engine, const std::string& name) {
    int count = 0;
    for (const auto& object : engine.Objects()) count += object->name == name && !object->IsDestroying() ? 1 : 0;
    return count;
}

TEST_F(AudioManagerTest, FirstUseMakesOneManagerThatOutlivesSceneLoads) {
    OpenMenuReady();
    // Opening the menu alone must not create the manager; otherwise the next line would not be the
    // first use.
    ASSERT_EQ(ObjectsNamed(GetEngine(), "AudioManager"), 0);
    AudioManager* manager = AudioManager::Instance(GetEngine());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name, "AudioManager");
    EXPECT_TRUE(manager->gameObject()->IsPersistent());
    EXPECT_NE(manager->audioSource.Get(), nullptr) << "its audio source came with it";
    ASSERT_NE(AudioManager::ThisLaunch(GetEngine()).audios, nullptr);
    EXPECT_EQ(AudioManager::ThisLaunch(GetEngine()).audios->btnClick, GetEngine().resources.Load<AudioClip>("btn-click"));

    driver->Tap("allGameButtons4");  // a click goes through the same manager
    driver->Wait(1.1);
    ASSERT_EQ(ActiveScene(), "Plummet");
    EXPECT_EQ(AudioManager::Instance(GetEngine()), manager);
    driver->LoadScene(0);
    driver->Frames(1);
    EXPECT_EQ(AudioManager::Instance(GetEngine()), manager);
    // The pointer checks catch a replaced manager, this count an extra copy beside it.
    EXPECT_EQ(ObjectsNamed(GetEngine(), "AudioManager"), 1);
}

TEST_F(AudioManagerTest, FirstClickOfALaunchCreatesTheManager) {
    OpenMenuReady();
    driver->Tap("btnSetting");
    EXPECT_NE(driver->Find("AudioManager"), nullptr);
    EXPECT_NE(AudioManager::ThisLaunch(GetEngine()).audios, nullptr);
}

TEST_F(AudioManagerTest, ClickPlaysEvenWhenSoundIsOffButTheVolumeSilencesIt) {
    OpenMenuReady();
    AppDelegate::SharedManager(GetEngine()).SetSoundStatus(false);
    int before = Voices();
    PlayClickSound(GetEngine());
    EXPECT_EQ(Voices(), before + 1) << "the manager does not read the switch";
    EXPECT_EQ(GetEngine().Extension<AudioListener>().GetVolume(), 0.0f);
    AppDelegate::SharedManager(GetEngine()).SetSoundStatus(true);
    EXPECT_EQ(GetEngine().Extension<AudioListener>().GetVolume(), 1.0f);
}

TEST_F(AudioManagerTest, MissingRecordOrClipIsSilent) {
    OpenMenuReady();
    // Removed before the first Instance call, so the manager comes up without its record.
    GetEngine().resources.Unregister("Audios01");
    AudioManager* manager = AudioManager::Instance(GetEngine());
    EXPECT_EQ(AudioManager::ThisLaunch(GetEngine()).audios, nullptr);
    int before = Voices();
    PlayClickSound(GetEngine());
    manager->PlaySFX(nullptr);
    // With the source gone, even a clip that exists must add no voice.
    manager->audioSource = nullptr;
    manager->PlaySFX(GetEngine().resources.Load<AudioClip>("btn-click"));
    EXPECT_EQ(Voices(), before);
}

}  // namespace

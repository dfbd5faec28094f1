#pragma once

#include <memory>

#include "platform/ads/ads_mode.h"
#include "platform/ads/scripted_ad_service.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/resources/resources.h"
#include "platform/testing/scene_driver.h"
#include "shell/game_catalog.h"
#include "shell/panel_loading_bar.h"
#include "shell/shell_assets.h"

// A fresh launch of the app for a scene test: the menu and a placeholder for each game, the shell's
// assets, a scripted advertising service, and the loading bar not yet run in this launch. Everything
// belongs to the test's engine, what lasts a launch too.
class ShellSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No window: nothing here looks at pixels, and the frames run much faster undrawn.
        platform::RuntimeOptions options = platform::SceneDriver::TestOptions();
        options.openWindow = false;
        driver = std::make_unique<platform::SceneDriver>([](platform::Engine& e) { RegisterGameScenes(e); }, options);
        GetEngine().Extension<platform::Advertising>().SetService(ads);
        RegisterTestClick(GetEngine().resources);
        RegisterShellAssets(GetEngine().resources);
    }

    // The menu as on a later visit: no loading bar in the way.
    void OpenMenuReady() {
        PanelLoadingBar::ThisLaunch(GetEngine()).isGameLoaded = true;
        driver->LoadScene(0);
        driver->Frames(1);
    }
    // A click under "btn-click" in place of the app's own, long enough to be still sounding when a
    // test counts the mixer's voices.
    static void RegisterTestClick(platform::Resources& resources) {
        using platform::AudioClip;
        auto clip = std::make_shared<AudioClip>();
        clip->name = "btn-click";
        clip->samples.assign(AudioClip::kSampleRate * 3, 0.0f);
        resources.Register<AudioClip>("btn-click", clip);
    }
    int Voices() { return driver->GetRuntime().GetMixer().PlayingCount(); }
    platform::Engine& GetEngine() { return driver->GetEngine(); }
    std::string ActiveScene() { return GetEngine().scenes.GetActiveScene().name; }

    std::shared_ptr<platform::ScriptedAdService> ads = std::make_shared<platform::ScriptedAdService>();
    std::unique_ptr<platform::SceneDriver> driver;
};

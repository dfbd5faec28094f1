/*
 * Fills the resource registry with two shared records, one holding the button click and one the
 * house advertisements. The sounds must be registered first, because the click is then loaded by
 * name.
 */
#include "shell/shell_assets.h"

#include <memory>

#include "platform/ads/house_ad_service.h"
#include "platform/audio/synth.h"
#include "platform/resources/resources.h"
#include "shell/audio_manager.h"
#include "shell/game_catalog.h"

using namespace platform;

void RegisterShellAssets(Resources& resources) {
    RegisterSynthesisedSounds(resources);  // the click is one of them; already done when a runtime exists
    auto audios = std::make_shared<Audios>();
    audios->btnClick = resources.Load<AudioClip>("btn-click");
    resources.Register<Audios>("Audios01", audios);

    auto creatives = std::make_shared<HouseAdCreatives>();
    // One creative per catalogue entry, in catalogue order, so a game added there gets its
    // advertisement too.
    for (const GameInfo& game : GameCatalog()) creatives->push_back({game.title, game.tagline, game.icon, game.color, game.sceneName});
    resources.Register<HouseAdCreatives>(kHouseAdCreativesResource, creatives);
}

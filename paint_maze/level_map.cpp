/*
 * Shows the levels reached as pages of tiles with stars and best times, and starts a level or the
 * maze of the day from there. Start wires the buttons; opening and paging go through ShowPage,
 * which refills the same tiles for the wanted page. Play and PlayDaily record a choice in
 * LevelReplay and then reload the active scene, so that the board is built again from that choice.
 */
#include "paint_maze/level_map.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "paint_maze/level_replay.h"
#include "paint_maze/stored_level.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_builder.h"
#include "shell/audio_manager.h"
#include "shell/statistics/statistics.h"

using namespace platform;

namespace {
const Color kStarOn = ui::palette::accent;
const Color kStarOff = ui::palette::darkText.WithAlpha(0.15f);
}  // namespace

void LevelMap::Start() {
    if (SceneObject* shown = panel.Get()) shown->SetActive(false);
    if (Button* button = btnOpen.Get()) button->onClick.AddListener(this, [this] { Open(); });
    if (Button* button = btnClose.Get()) button->onClick.AddListener(this, [this] { Close(); });
    if (Button* button = btnDaily.Get()) button->onClick.AddListener(this, [this] { PlayDaily(); });
    // The page is read when the button is tapped, not here; a step past either end is clamped by
    // ShowPage.
    if (Button* button = btnPrevious.Get()) button->onClick.AddListener(this, [this] { ShowPage(page - 1); });
    if (Button* button = btnNext.Get()) button->onClick.AddListener(this, [this] { ShowPage(page + 1); });
    // The slot is captured by value but the page is looked up at the tap, so one listener serves
    // all pages: slot 3 on page 2 plays level 2 * 20 + 3 + 1 = 44.
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (Button* button = tiles[i].button.Get())
            button->onClick.AddListener(this, [this, i] { Play(page * kPerPage + static_cast<int>(i) + 1); });
    }
}

void LevelMap::Open() {
    PlayClickSound(GetEngine());
    if (SceneObject* shown = panel.Get()) shown->SetActive(true);
    // On the page of the level being played.
    ShowPage((PM::LevelReplay::ShownNumber(GetEngine()) - 1) / kPerPage);
}

void LevelMap::Close() {
    PlayClickSound(GetEngine());
    if (SceneObject* shown = panel.Get()) shown->SetActive(false);
}

void LevelMap::ShowPage(int wanted) {
    Engine& engine = GetEngine();
    const int reached = PM::LevelReplay::ReachedLevels(engine);
    // Rounded up, so a part-filled last page counts: 41 levels make (41 + 19) / 20 = 3 pages.
    const int pages = (reached + kPerPage - 1) / kPerPage;
    page = std::clamp(wanted, 0, std::max(0, pages - 1));
    // The statistics are kept in a local because `levels` is a reference used throughout the loop
    // below.
    const platform::JsonValue statistics = Statistics::Of(engine).ToJson();
    const platform::JsonValue& levels = statistics["PaintMaze"]["levels"];
    const int current = PM::LevelReplay::ShownNumber(engine);
    const int stored = PM::StoredLevel(engine);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int number = page * kPerPage + static_cast<int>(i) + 1;
        Tile& tile = tiles[i];
        Button* button = tile.button.Get();
        if (!button) continue;
        button->gameObject()->SetActive(number <= reached);
        // Tiles beyond the last level reached are hidden and keep their old contents, which are
        // rewritten before they show again.
        if (number > reached) continue;
        const std::string key = std::to_string(number);
        const int stars = static_cast<int>(levels[key]["stars"].Int());
        const double best = levels[key]["bestSeconds"].Number();
        // The level on the board now stands out by its number.
        if (Text* text = tile.number.Get()) {
            text->text = key;
            text->color = number == current ? ReadableOn(ui::palette::primary, ui::palette::panelShown) : ui::palette::darkText;
        }
        for (int s = 0; s < 3; ++s)
            if (Image* star = tile.stars[static_cast<size_t>(s)].Get()) star->color = s < stars ? kStarOn : kStarOff;
        if (Text* time = tile.time.Get()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f s", best);
            // Levels passed before their times were kept, or skipped, show no time.
            time->text = best > 0 ? seconds : number - 1 == stored ? "Next" : "";
        }
    }
    if (Text* label = txtPage.Get())
        label->text = pages > 1 ? "Levels " + std::to_string(page * kPerPage + 1) + " to " +
                                      std::to_string(std::min(reached, (page + 1) * kPerPage))
                                : "";
    if (Button* button = btnPrevious.Get()) button->gameObject()->SetActive(page > 0);
    if (Button* button = btnNext.Get()) button->gameObject()->SetActive(page + 1 < pages);
}

void LevelMap::PlayDaily() {
    Engine& engine = GetEngine();
    PlayClickSound(engine);
    PM::LevelReplay::Of(engine).ChooseDaily(PM::Today());
    // The choice must be recorded before this load, as the level manager reads it when the scene
    // starts.
    engine.scenes.LoadScene(engine.scenes.GetActiveScene().buildIndex);
}

void LevelMap::Play(int number) {
    Engine& engine = GetEngine();
    if (number < 1 || number > PM::LevelReplay::ReachedLevels(engine)) return;
    PlayClickSound(engine);
    PM::LevelReplay& replay = PM::LevelReplay::Of(engine);
    // Levels are numbered from 1 here and indexed from 0 there. For the stored level's own number
    // Choose normally leaves no replay, so the reload builds that level as usual.
    replay.Choose(number - 1);
    engine.scenes.LoadScene(engine.scenes.GetActiveScene().buildIndex);
}

/*
 * Polls the game manager's clear flag on each update and latches on the first hit, fill or no
 * fill.
 */
#include "paint_maze/fill_on_level_clear.h"

#include "paint_maze/game_manager.h"
#include "paint_maze/sc.h"

void FillOnLevelClear::Update() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (filled || !manager || !manager->levelClear) return;
    filled = true;
    if (Sc* fill = Sc::instance.Get(GetEngine())) fill->Fill();
}

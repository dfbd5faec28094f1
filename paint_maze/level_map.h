#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

// The map of the levels reached: a page of tiles with each level's best stars and time, from which
// any of them is played again; the stored level's own tile plays on as usual. Beside it, the maze of
// the day.
class LevelMap : public platform::Component {
public:
    static constexpr int kPerPage = 20;

    struct Tile {
        platform::Handle<platform::Button> button;
        platform::Handle<platform::Text> number;
        std::array<platform::Handle<platform::Image>, 3> stars;
        platform::Handle<platform::Text> time;
    };

    platform::Handle<platform::Button> btnOpen;
    platform::Handle<platform::Button> btnDaily;
    platform::Handle<platform::Button> btnClose;
    platform::Handle<platform::Button> btnPrevious;
    platform::Handle<platform::Button> btnNext;
    platform::Handle<platform::SceneObject> panel;
    platform::Handle<platform::Text> txtPage;
    std::vector<Tile> tiles;

    void Open();
    void Close();
    void ShowPage(int page);
    // Plays level `number` (from 1): its own replay, or the stored level as usual.
    void Play(int number);
    // Plays today's maze of the day.
    void PlayDaily();
    int Page() const { return page; }

protected:
    void Start() override;

private:
    int page = 0;
};

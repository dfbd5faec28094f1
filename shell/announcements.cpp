#include "shell/announcements.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/ui/graphics.h"
#include "shell/game_catalog.h"

using namespace platform;

namespace {
// The lines worth hearing, by the names the scenes give them, with what a listener needs before a
// bare number. Every other text is a label that never changes or changes too fast to read aloud
// (the running score).
struct Line {
    const char* name;
    const char* lead;
};
constexpr Line kLines[] = {
    {"txtWhoseTurn", ""},      {"txtWinner", ""},          {"txtTurn", ""},
    {"txtHint", ""},           {"txtCompleteTitle", ""},   {"txtFailedTitle", ""},
    {"txtLevelNo", ""},        {"txtCompleteLevel", ""},   {"txtTimeUp", ""},
    {"healthText", "Lives: "}, {"gameOverScoreText", ""},  {"bestScoreText", ""},
    {"txtNewBest", ""},
};
constexpr int kLineCount = static_cast<int>(std::size(kLines));
// A tenth of a second between looks: fast enough for a turn, never a cost to a frame.
constexpr int kFramesBetweenChecks = 6;
}  // namespace

Announcements::Announcements(Engine& engine, Sink onTitle, Sink onAnnounce)
    : engine(engine), onTitle(std::move(onTitle)), onAnnounce(std::move(onAnnounce)), lastTexts(kLineCount) {
    engine.scenes.sceneLoaded.AddListener(&lifetime, [this](const SceneInfo& scene) {
        if (this->onTitle) this->onTitle(TitleOf(scene.name));
        // A new scene's lines are news even when they read as the last scene's did.
        for (std::string& text : lastTexts) text.clear();
        framesToCheck = 0;
    });
    engine.onEndOfFrame.AddListener(&lifetime, [this] {
        if (!this->onAnnounce || framesToCheck-- > 0) return;
        framesToCheck = kFramesBetweenChecks - 1;
        Check();
    });
}

std::string Announcements::TitleOf(const std::string& sceneName) {
    for (const GameInfo& game : GameCatalog())
        if (game.sceneName == sceneName) return game.title + " - Pastime";
    return "Pastime";
}

void Announcements::Check() {
    std::vector<std::string> now(kLineCount);
    for (Text* text : engine.FindObjectsOfType<Text>()) {
        const std::string& name = text->gameObject()->name;
        for (int i = 0; i < kLineCount; ++i)
            if (name == kLines[i].name && now[static_cast<size_t>(i)].empty() && !text->text.empty())
                now[static_cast<size_t>(i)] = kLines[i].lead + text->text;
    }
    std::string spoken;
    for (int i = 0; i < kLineCount; ++i) {
        const auto index = static_cast<size_t>(i);
        if (!now[index].empty() && now[index] != lastTexts[index]) spoken += (spoken.empty() ? "" : ". ") + now[index];
        lastTexts[index] = now[index];
    }
    if (!spoken.empty()) onAnnounce(spoken);
}

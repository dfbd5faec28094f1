/*
 * Turns the tiles of the running scene back into a grid the solver can read, and shows the first
 * roll of its solution as an arrow beside the ball. A tap goes through Ask, which calls Give at
 * once or from the advertisement's answer; Give reads the maze, asks NextRoll and places the
 * arrow. Update then keeps the button, the arrow and the completed panel's note in step with the
 * game. Two fields carry the state: given counts the hints shown, and shown holds the roll until
 * the ball moves or play ends.
 */
#include "paint_maze/hint.h"

#include <cmath>
#include <string>
#include <string_view>

#include "paint_maze/ball.h"
#include "paint_maze/game_manager.h"
#include "paint_maze/ground_piece.h"
#include "paint_maze/solver.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "shell/audio_manager.h"
#include "shell/google_ad_manager.h"

using namespace platform;

namespace PM {

namespace {
// Reads the digits of text from at on (a few at most), moving at past them; false where there are none.
bool ReadNumber(std::string_view text, size_t& at, int& value) {
    const size_t from = at;
    value = 0;
    while (at < text.size() && at - from < 6 && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    // Stopping after six digits keeps value within an int; a seventh digit stays unread and makes
    // ReadTileName refuse the name.
    return at > from;
}

// The builder names each tile GroundPiece, its column, an underscore and its row in the level's text.
bool ReadTileName(std::string_view name, int& column, int& row) {
    constexpr std::string_view kPrefix = "GroundPiece";
    if (!name.starts_with(kPrefix)) return false;
    size_t at = kPrefix.size();
    // The end is tested before name[at++], so a name that stops after its column is refused
    // without reading past it. GroundPiece3_12 gives column 3 and row 12.
    if (!ReadNumber(name, at, column) || at == name.size() || name[at++] != '_') return false;
    return ReadNumber(name, at, row) && at == name.size();
}
}  // namespace

std::optional<MazeState> ReadMaze(Engine& engine) {
    Ball* ball = Ball::instance.Get(engine);
    if (!ball) return std::nullopt;
    struct Tile {
        int column, row;
        Vec3 at;
        bool painted;
    };
    std::vector<Tile> tiles;
    int columns = 0, rows = 0;
    for (GroundPiece* piece : engine.FindObjectsOfType<GroundPiece>()) {
        int column = 0, row = 0;
        if (!ReadTileName(piece->gameObject()->name, column, row) || column < 0 || row < 0 ||
            column >= kMaxLevelWidth || row >= kMaxLevelDepth)
            continue;
        tiles.push_back({column, row, piece->transform()->GetPosition(), piece->isColored});
        // One for counting from 0 and one for the wall past the last floor: floor up to column 5
        // gives 7 columns.
        columns = std::max(columns, column + 2);
        rows = std::max(rows, row + 2);
    }
    if (tiles.empty()) return std::nullopt;
    MazeState state;
    state.level.width = columns;
    state.level.depth = rows;
    state.level.rows.assign(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), kWallChar));
    const Vec3 ballAt = ball->transform()->GetPosition();
    float nearest = 1e9f;
    for (const Tile& tile : tiles) {
        // Text rows run from the top down and z from the bottom up: with 7 rows, text row 1 is z
        // 5.
        const Cell cell{tile.column, rows - 1 - tile.row};
        state.level.rows[static_cast<size_t>(tile.row)][static_cast<size_t>(tile.column)] = kFloorChar;
        if (tile.painted) state.painted.push_back(cell);
        const float dx = tile.at.x - ballAt.x, dz = tile.at.z - ballAt.z;
        // The ball takes the cell of the nearest tile, height left out, so it need not rest
        // exactly on a centre. Squared distances compare the same as real ones.
        if (dx * dx + dz * dz < nearest) nearest = dx * dx + dz * dz, state.ball = cell;
    }
    state.level.start = state.ball;
    return state;
}

std::optional<Cell> NextRoll(const MazeState& state) {
    const std::optional<Solution> solution = SolveFrom(state.level, state.ball, state.painted);
    if (!solution || solution->rolls.empty()) return std::nullopt;
    return solution->rolls.front();
}

}  // namespace PM

void MazeHint::Start() {
    if (Button* button = btnHint.Get()) button->onClick.AddListener(this, [this] { Ask(); });
    if (SceneObject* shownArrow = arrow.Get()) shownArrow->SetActive(false);
    if (SceneObject* note = hintedNote.Get()) note->SetActive(false);
    Label();
}

bool MazeHint::Playing() const {
    const Ball* ball = Ball::instance.Get(GetEngine());
    const PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (!ball || !manager || !ball->isGameStarted || !ball->isActiveAndEnabled() || manager->levelClear) return false;
    const SceneObject* over = manager->levelNotCompletePanel.Get();
    // A panel that is not there counts as not shown, so it does not block play.
    return !(over && over->activeSelf());
}

void MazeHint::Update() {
    const bool playing = Playing();
    if (Button* button = btnHint.Get(); button && button->gameObject()->activeSelf() != playing)
        button->gameObject()->SetActive(playing);
    // The arrow stands for one roll: gone once the ball moves, or the level ends.
    const Ball* ball = Ball::instance.Get(GetEngine());
    if (shown && (!playing || (ball && ball->IsTravelling()))) {
        shown.reset();
        if (SceneObject* shownArrow = arrow.Get()) shownArrow->SetActive(false);
    }
    const PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (SceneObject* note = hintedNote.Get(); note && manager && manager->levelClear && given > 0 && !note->activeSelf())
        note->SetActive(true);
}

void MazeHint::Ask() {
    if (!Playing()) return;
    PlayClickSound(GetEngine());
    // Give raises given only when it has found a roll, so a free hint that found none stays free.
    if (given < kFreeHints) {
        Give();
        return;
    }
    GoogleAdManager* ads = GoogleAdManager::Instance.Get(GetEngine());
    if (!ads) return;
    // With no advertisement ready the manager loads one and answers no one: the next tap asks again.
    ads->ShowRewaredAD(this, [this](bool earned) {
        // Play may have ended while the advertisement ran, so Playing is asked again before an
        // arrow is placed.
        if (earned && Playing()) Give();
    });
}

bool MazeHint::Give() {
    const Ball* ball = Ball::instance.Get(GetEngine());
    // The tile nearest a rolling ball need not be where it stops, so a roll solved from there
    // might not fit.
    if (!ball || ball->IsTravelling()) return false;
    const std::optional<PM::MazeState> state = PM::ReadMaze(GetEngine());
    const std::optional<PM::Cell> roll = state ? PM::NextRoll(*state) : std::nullopt;
    if (!roll) return false;
    ++given;
    shown = roll;
    if (SceneObject* shownArrow = arrow.Get()) {
        const Vec3 direction{static_cast<float>(roll->x), 0, static_cast<float>(roll->z)};
        const Vec3 at = ball->transform()->GetPosition();
        // The height is fixed whatever the ball's. From x 3, z 4 a roll of (0, 1) puts the arrow
        // at x 3, z 4.95, turned by -90 degrees below.
        shownArrow->transform()->SetPosition(Vec3{at.x, 0.06f, at.z} + direction * 0.95f);
        // The arrow's own +x turned onto the roll (y up: a turn from x towards -z is positive).
        const float degrees = std::atan2(-direction.z, direction.x) * 180.0f / 3.14159265f;
        shownArrow->transform()->SetRotation(Quat::AxisAngle(Vec3{0, 1, 0}, degrees));
        shownArrow->SetActive(true);
    }
    Label();
    return true;
}

void MazeHint::Label() {
    if (Text* text = txtHint.Get()) text->text = given < kFreeHints ? "Hint" : "Hint for an ad";
}

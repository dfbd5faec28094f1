/*
 * Draws five game icons as stacks of flat-coloured signed-distance shapes, in unit coordinates
 * with y up. PaintIcon picks the routine for a shape; each routine lays down a background tile and
 * then its details through small helpers that end in SpritePainter::Fill. Fill blends over what is
 * already there, so call order is depth order: shadows come before bodies, and highlights last.
 * The routines keep no state between calls, which lets ShapeRaster run the same icon again for
 * each band of rows and get matching pieces.
 */
#include <cmath>
#include <numbers>

#include "platform/render/sprite_painter.h"

namespace platform {

using sdf::Vec2;

namespace {

const Color kWhite{1, 1, 1, 1};
Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

// Square bounds around a centre. The radius passed must cover the shape's outer edge plus a little
// for the soft edge, or Fill cuts it off.
SpritePainter::Bounds Around(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

void Tile(SpritePainter& painter, const Color& color) {
    // A faint darker rim under the tile gives it some depth on any background.
    painter.Fill([](Vec2 p) { return sdf::Box(p - Vec2{0, -0.02f}, {0.95f, 0.95f}, 0.34f); }, Hex(0x000000, 0.18f));
    // Sits slightly higher than the rim: its bottom edge is at 0.015 - 0.94 = -0.925 while the
    // rim's is at -0.97, so a thin dark strip shows below.
    painter.Fill([](Vec2 p) { return sdf::Box(p - Vec2{0, 0.015f}, {0.94f, 0.94f}, 0.32f); }, color);
}

void Disc(SpritePainter& painter, Vec2 centre, float radius, const Color& color) {
    painter.Fill([=](Vec2 p) { return sdf::Circle(p - centre, radius); }, color, Around(centre, radius + 0.02f));
}

// A thick line with round ends: every point within radius of the segment a-b. The ends may come in
// either order, as the bounds take the min and max of each axis.
void Capsule(SpritePainter& painter, Vec2 a, Vec2 b, float radius, const Color& color) {
    SpritePainter::Bounds bounds{std::min(a.x, b.x) - radius - 0.02f, std::min(a.y, b.y) - radius - 0.02f,
                                 std::max(a.x, b.x) + radius + 0.02f, std::max(a.y, b.y) + radius + 0.02f};
    painter.Fill([=](Vec2 p) { return sdf::Segment(p, a, b) - radius; }, color, bounds);
}

// half is the reach of the centre lines along each axis; the round ends add radius to that, so
// 0.12 with 0.055 spans 0.175 each way.
void Cross(SpritePainter& painter, Vec2 centre, float half, float radius, const Color& color) {
    Capsule(painter, centre + Vec2{-half, -half}, centre + Vec2{half, half}, radius, color);
    Capsule(painter, centre + Vec2{-half, half}, centre + Vec2{half, -half}, radius, color);
}

// half is measured to the outer edge with the corner radius included, so the bounds need only the
// small margin and not the radius.
void RoundBox(SpritePainter& painter, Vec2 centre, Vec2 half, float radius, const Color& color) {
    painter.Fill([=](Vec2 p) { return sdf::Box(p - centre, half, radius); }, color,
                 {centre.x - half.x - 0.02f, centre.y - half.y - 0.02f, centre.x + half.x + 0.02f, centre.y + half.y + 0.02f});
}

void FourInARow(SpritePainter& painter) {
    Tile(painter, Hex(0x3D6CF0));
    // Columns bottom up: 'R' red, 'Y' yellow, '.' empty; the red pieces make a diagonal four.
    const char* columns[4] = {"R...", "YR..", "RYR.", "YRYR"};
    const float spots[4] = {-0.6f, -0.2f, 0.2f, 0.6f};
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            Vec2 centre{spots[c], spots[r]};
            // Column first, then height: spots ascends and y points up, so r = 0 is the bottom
            // row. The diagonal is the 'R' at [0][0], [1][1], [2][2] and [3][3].
            char piece = columns[c][r];
            // The dark hole is painted for each cell, and an empty cell shows just that.
            Disc(painter, centre, 0.165f, Hex(0x1B1F3B));
            if (piece == '.') continue;
            Disc(painter, centre, 0.165f, piece == 'R' ? Hex(0xFF5252) : Hex(0xFFD54F));
            Disc(painter, centre + Vec2{-0.045f, 0.05f}, 0.06f, Hex(0xFFFFFF, 0.35f));
        }
    }
}

void TicTacToe(SpritePainter& painter) {
    Tile(painter, Hex(0xFF5C8A));
    const Color line = Hex(0xFFFFFF, 0.92f);
    for (float at : {-0.22f, 0.22f}) {
        Capsule(painter, {at, -0.68f}, {at, 0.68f}, 0.045f, line);
        Capsule(painter, {-0.68f, at}, {0.68f, at}, 0.045f, line);
    }
    const Color dark = Hex(0x222842);
    const Color gold = Hex(0xFFD54F);
    Cross(painter, {-0.45f, 0.45f}, 0.12f, 0.055f, dark);
    Cross(painter, {0.45f, -0.45f}, 0.12f, 0.055f, dark);
    for (Vec2 c : {Vec2{0, 0}, Vec2{0.45f, 0.45f}}) {
        // The absolute value turns a circle into a ring: radius 0.125 with 0.05 either side gives
        // a band from 0.075 to 0.175, the same reach as the crosses. Bounds of 0.2 leave room for
        // the soft edge.
        painter.Fill([=](Vec2 p) { return std::fabs(sdf::Circle(p - c, 0.125f)) - 0.05f; }, gold, Around(c, 0.2f));
    }
}

void CodeLock(SpritePainter& painter) {
    Tile(painter, Hex(0x7C5CFF));
    const Vec2 hub{0, 0.14f};
    const float bow = 0.33f;
    // The shackle: a half ring on two legs.
    painter.Fill(
        [=](Vec2 p) {
            Vec2 q = p - hub;
            // Above the hub the distance is to a circle of radius bow, below it to the nearer leg.
            // The legs end at y = -0.1, under the body's top edge at -0.3 + 0.42 = 0.12, so the
            // body has to be painted afterwards to hide their ends.
            float d = q.y > 0 ? std::fabs(sdf::Length(q) - bow)
                              : std::min(sdf::Segment(p, {-bow, -0.1f}, {-bow, hub.y}), sdf::Segment(p, {bow, -0.1f}, {bow, hub.y}));
            return d - 0.085f;
        },
        Hex(0xECEFF1), {-bow - 0.11f, -0.21f, bow + 0.11f, hub.y + bow + 0.11f});
    const Vec2 body{0, -0.3f};
    RoundBox(painter, body + Vec2{0, -0.03f}, {0.58f, 0.42f}, 0.14f, Hex(0x000000, 0.2f));
    RoundBox(painter, body, {0.58f, 0.42f}, 0.14f, Hex(0xFFD54F));
    // A combination dial with its ticks and pointer.
    Disc(painter, body, 0.27f, Hex(0x222842));
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30 degrees apart; those at 0, 90, 180 and 270 degrees are larger.
        float a = 2.0f * std::numbers::pi_v<float> * i / 12.0f;
        Disc(painter, body + Vec2{std::cos(a), std::sin(a)} * 0.205f, i % 3 == 0 ? 0.028f : 0.017f, Hex(0xFFFFFF, 0.85f));
    }
    Capsule(painter, body, body + Vec2{0.08f, 0.12f}, 0.03f, Hex(0xFF5C8A));
    Disc(painter, body, 0.055f, kWhite);
}

void PaintMaze(SpritePainter& painter) {
    Tile(painter, Hex(0x43D17A));
    // Rows top down: 'W' wall, '.' unpainted, 'P' painted, 'B' painted with the ball on it.
    const char* rows[4] = {"PPB.", "PW..", "P.W.", "P..W"};
    const float spots[4] = {-0.6f, -0.2f, 0.2f, 0.6f};
    const Color paint = Hex(0xFF5C8A);
    // Rows are listed top down but y points up, hence 3 - r: row 0 lands at y = 0.6.
    auto cell = [&](int c, int r) { return Vec2{spots[c], spots[3 - r]}; };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            char kind = rows[r][c];
            if (kind == 'W') {
                RoundBox(painter, cell(c, r), {0.17f, 0.17f}, 0.05f, Hex(0x1B1F3B, 0.55f));
                continue;
            }
            RoundBox(painter, cell(c, r), {0.17f, 0.17f}, 0.05f, kind == '.' ? Hex(0xFFFFFF, 0.92f) : paint);
        }
    }
    // Bridges join painted neighbours into one trail.
    auto painted = [&](int c, int r) { return rows[r][c] == 'P' || rows[r][c] == 'B'; };
    // Looks only right and down, so each pair of neighbours is joined once. Cells are 0.4 apart
    // and 0.34 wide, leaving a gap of 0.06; a bridge 0.2 long overlaps each cell by 0.07, enough
    // to cover its 0.05 rounded corners.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (!painted(c, r)) continue;
            if (c + 1 < 4 && painted(c + 1, r)) RoundBox(painter, (cell(c, r) + cell(c + 1, r)) * 0.5f, {0.1f, 0.17f}, 0.0f, paint);
            if (r + 1 < 4 && painted(c, r + 1)) RoundBox(painter, (cell(c, r) + cell(c, r + 1)) * 0.5f, {0.17f, 0.1f}, 0.0f, paint);
        }
    }
    // Must match the place of 'B' in rows, which itself only counts as painted. The ball comes
    // after the bridges, since the one on its left reaches x = 0.1 and the ball starts at 0.06.
    Vec2 ball = cell(2, 0);
    Disc(painter, ball + Vec2{0, -0.03f}, 0.14f, Hex(0x000000, 0.25f));
    Disc(painter, ball, 0.14f, Hex(0x222842));
    Disc(painter, ball + Vec2{-0.04f, 0.045f}, 0.045f, Hex(0xFFFFFF, 0.6f));
}

void FallingBall(SpritePainter& painter) {
    Tile(painter, Hex(0x4FC3F7));
    const Color bar = kWhite;
    // A corner radius equal to the half height gives the bars fully round ends.
    RoundBox(painter, {-0.47f, -0.12f}, {0.33f, 0.075f}, 0.075f, bar);
    RoundBox(painter, {0.52f, -0.12f}, {0.3f, 0.075f}, 0.075f, bar);
    RoundBox(painter, {-0.22f, -0.58f}, {0.58f, 0.075f}, 0.075f, bar);
    RoundBox(painter, {0.58f, -0.58f}, {0.14f, 0.075f}, 0.075f, Hex(0xFF5252));
    // Speed lines above the ball show it falling.
    const Color streak = Hex(0xFFFFFF, 0.6f);
    Capsule(painter, {-0.08f, 0.7f}, {-0.08f, 0.86f}, 0.03f, streak);
    Capsule(painter, {0.07f, 0.66f}, {0.07f, 0.88f}, 0.03f, streak);
    Capsule(painter, {0.22f, 0.72f}, {0.22f, 0.84f}, 0.03f, streak);
    const Vec2 ball{0.07f, 0.34f};
    Disc(painter, ball + Vec2{0, -0.035f}, 0.2f, Hex(0x000000, 0.2f));
    Disc(painter, ball, 0.2f, Hex(0xFF5C8A));
    Disc(painter, ball + Vec2{-0.06f, 0.07f}, 0.065f, Hex(0xFFFFFF, 0.55f));
}

}  // namespace

// An icon without a case paints nothing and leaves the raster transparent. A new icon also has to
// be listed in IsMultiColour, because ShapeRaster creates a painter and comes here only for those
// shapes.
void PaintIcon(SpritePainter& painter, SpriteShape icon) {
    switch (icon) {
        case SpriteShape::IconFourInARow: FourInARow(painter); break;
        case SpriteShape::IconTicTacToe: TicTacToe(painter); break;
        case SpriteShape::IconCodeLock: CodeLock(painter); break;
        case SpriteShape::IconPaintMaze: PaintMaze(painter); break;
        case SpriteShape::IconFallingBall: FallingBall(painter); break;
        default: break;
    }
}

}  // namespace platform

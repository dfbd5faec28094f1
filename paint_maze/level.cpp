/*
 * Reads a maze from text into a Level, refuses one that breaks the format, and writes it back out.
 * LoadLevelFile reads the bytes and passes them to ParseLevel, which checks the characters, the
 * sizes, the single start and the walls around it; the loader then has the solver's checks judge
 * whether the floor can be reached and painted. The first fault found ends the work, with a reason
 * that gives its place where it has one. Rows are stored from the top down while z counts from the
 * bottom up, so row and z convert through depth - 1 - z throughout.
 */
#include "paint_maze/level.h"

#include <algorithm>
#include <cstdio>

#include "paint_maze/solver.h"

namespace PM {

namespace {

// A null error is allowed: the reason is then dropped and the caller still gets its empty result.
bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The lines are views into text, which must outlive them. Blank lines at the end are dropped, but
// one between rows is kept, so that line numbers stay right and ParseLevel can refuse it.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    // With <= a text that ends in a newline yields one more, empty line, which the loop at the end
    // removes; an empty text comes out as no lines at all.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        begin = end + 1;
    }
    while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
    return lines;
}

// The start's floor must not reach the edge of the grid: past the edge there is no wall to stop the
// ball. Returns the first edge tile found, or nothing.
std::optional<Cell> OpenEdgeFromStart(const Level& level) {
    // A flood fill over neighbouring floor tiles, not over rolls, so it also covers floor that the
    // ball could touch only by stopping halfway. One mark per cell, at z * width + x.
    std::vector<char> seen(static_cast<size_t>(level.width * level.depth), 0);
    std::vector<Cell> stack{level.start};
    seen[static_cast<size_t>(level.start.z * level.width + level.start.x)] = 1;
    while (!stack.empty()) {
        const Cell c = stack.back();
        stack.pop_back();
        // This test must come before the neighbours are visited: a cell that passes it is off the
        // edge, so each neighbour lies inside the grid and its index inside seen.
        if (c.x == 0 || c.z == 0 || c.x == level.width - 1 || c.z == level.depth - 1) return c;
        for (const Cell d : kRollDirections) {
            const Cell n = c + d;
            auto& mark = seen[static_cast<size_t>(n.z * level.width + n.x)];
            if (!mark && level.IsFloor(n)) {
                // Marked when pushed, not when popped, so a cell with several floor neighbours
                // goes on the stack once.
                mark = 1;
                stack.push_back(n);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

bool Level::Contains(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width && c.z < depth; }

char Level::At(Cell c) const {
    // Outside the grid, or where a row is missing or short, the answer is a wall, so callers may
    // step past the edge without checking first. With a depth of 5, z 4 is rows[0] and z 0 is
    // rows[4].
    if (!Contains(c) || static_cast<size_t>(depth - 1 - c.z) >= rows.size()) return kWallChar;
    const std::string& row = rows[static_cast<size_t>(depth - 1 - c.z)];
    return static_cast<size_t>(c.x) < row.size() ? row[static_cast<size_t>(c.x)] : kWallChar;
}

// Defined as the opposite of floor, so an unexpected character counts as a wall too.
bool Level::IsWall(Cell c) const { return !IsFloor(c); }

bool Level::IsFloor(Cell c) const {
    const char ch = At(c);
    return ch == kFloorChar || ch == kStartChar;
}

// The start counts as floor, since the ball rests on a tile there.
int Level::FloorCount() const {
    int count = 0;
    for (const std::string& row : rows) {
        for (const char ch : row) count += (ch == kFloorChar || ch == kStartChar) ? 1 : 0;
    }
    return count;
}

std::optional<Level> ParseLevel(std::string_view text, std::string* error) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark's bytes would be refused as unknown characters in the first line.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines = SplitLines(text);
    Level level;
    size_t first = 0;
    // Comment lines are accepted only ahead of the grid, and just the first one is kept. The test
    // for an empty line guards the look at its first character.
    for (; first < lines.size() && !lines[first].empty() && lines[first][0] == kCommentChar; ++first)
        if (first == 0) level.comment = std::string(Trim(lines[0].substr(1)));
    const size_t rowCount = lines.size() - first;
    if (rowCount == 0) {
        Fail(error, "empty level: no rows");
        return std::nullopt;
    }
    const size_t width = lines[first].size();
    if (width == 0) {
        Fail(error, "line " + std::to_string(first + 1) + ": empty row");
        return std::nullopt;
    }
    const std::string limit = ", at most " + std::to_string(kMaxLevelWidth) + " x " + std::to_string(kMaxLevelDepth);
    level.width = static_cast<int>(width);
    // Capped so that the conversion to int is safe for a file of any length; a grid with more rows
    // is still refused in the loop below.
    level.depth = static_cast<int>(std::min(rowCount, static_cast<size_t>(kMaxLevelDepth)));
    level.firstRowLine = static_cast<int>(first) + 1;
    bool haveStart = false;
    // Line by line, so that the reason given is the first thing wrong as the file reads.
    for (size_t i = first; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string where = "line " + std::to_string(i + 1);
        for (size_t x = 0; x < line.size(); ++x) {
            const char ch = line[x];
            const std::string at = where + " column " + std::to_string(x + 1);
            if (ch != kWallChar && ch != kFloorChar && ch != kStartChar) {
                std::string shown;
                // Printable characters are quoted as they are. Others, including bytes that are
                // negative where char is signed, are shown as a hex code.
                if (ch >= 0x20 && ch < 0x7f) {
                    shown.append(1, '\'').append(1, ch).append(1, '\'');
                } else {
                    char code[8];
                    // Without the cast a negative char would widen to a long run of f digits and
                    // be cut off by the buffer.
                    std::snprintf(code, sizeof code, "0x%02x", static_cast<unsigned char>(ch));
                    shown = code;
                }
                Fail(error, at + ": unknown character " + shown + " (expected '#', '.' or 'S')");
                return std::nullopt;
            }
        }
        // The first row sets the width that the others must match.
        if (line.size() != width) {
            Fail(error, where + ": row of " + std::to_string(line.size()) + " tiles, expected " + std::to_string(width));
            return std::nullopt;
        }
        if (width > static_cast<size_t>(kMaxLevelWidth)) {
            Fail(error, where + ": level too big: rows of " + std::to_string(width) + " tiles" + limit);
            return std::nullopt;
        }
        // Checked before the start is placed, so the row number below stays under depth and z
        // cannot go negative.
        if (i - first >= static_cast<size_t>(kMaxLevelDepth)) {
            Fail(error, where + ": level too big: more than " + std::to_string(kMaxLevelDepth) + " rows" + limit);
            return std::nullopt;
        }
        for (size_t x = 0; x < line.size(); ++x) {
            if (line[x] != kStartChar) continue;
            if (haveStart) {
                Fail(error, where + " column " + std::to_string(x + 1) + ": a second start 'S'");
                return std::nullopt;
            }
            haveStart = true;
            // With a depth of 5, an S in the fourth row has i - first = 3 and so z 1.
            level.start = {static_cast<int>(x), level.depth - 1 - static_cast<int>(i - first)};
        }
        level.rows.emplace_back(line);
    }
    if (!haveStart) {
        Fail(error, "no start 'S' in the level");
        return std::nullopt;
    }
    // Needs a start that was really found and the full set of equal rows, so it comes after the
    // loop and the check above.
    if (const auto open = OpenEdgeFromStart(level)) {
        const int line = level.depth - 1 - open->z + level.firstRowLine;
        Fail(error, "start not enclosed: its floor reaches the edge at line " + std::to_string(line) + " column " +
                        std::to_string(open->x + 1));
        return std::nullopt;
    }
    return level;
}

std::optional<Level> LoadLevelFile(const std::filesystem::path& path, std::string* error) {
    // A plain C read: file streams would bring the C++ locale machinery into the browser build.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        Fail(error, path.string() + ": cannot be read");
        return std::nullopt;
    }
    // One byte past the limit tells a file that is too long from one that just fits.
    std::string text(kMaxLevelFileBytes + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), in));
    // The error flag belongs to the stream, so it is read before the stream is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        Fail(error, path.string() + ": cannot be read");
        return std::nullopt;
    }
    if (text.size() > kMaxLevelFileBytes) {
        Fail(error, path.string() + ": longer than " + std::to_string(kMaxLevelFileBytes) +
                        " bytes, more than the largest level takes");
        return std::nullopt;
    }
    // Kept apart from error so that the path can be put in front of it; on success error is left
    // untouched.
    std::string reason;
    std::optional<Level> level = ParseLevel(text, &reason);
    if (level) {
        // Asked before IsPaintable because it can name a tile, which tells more than the general
        // reason below.
        if (const auto unreached = UnreachableFloor(*level)) {
            reason = "floor the ball can never reach at line " +
                     std::to_string(level->depth - 1 - unreached->z + level->firstRowLine) + " column " +
                     std::to_string(unreached->x + 1);
            level.reset();
        } else if (!IsPaintable(*level)) {
            reason = "the floor cannot all be painted: every way of rolling leaves some tile unpainted";
            level.reset();
        }
    }
    if (!level) Fail(error, path.string() + ": " + reason);
    return level;
}

// The comment goes back as one line ahead of the rows, where ParseLevel looks for it; further
// comment lines of a loaded file are not kept.
std::string FormatLevel(const Level& level) {
    std::string text;
    if (!level.comment.empty()) text += std::string(1, kCommentChar) + " " + level.comment + "\n";
    for (const std::string& row : level.rows) text += row + "\n";
    return text;
}

// The index counts from 0 and the file names from 1, padded to three digits: index 0 gives
// level_001.txt and index 99 level_100.txt.
std::string LevelAssetName(int index) {
    char name[48];
    std::snprintf(name, sizeof name, "paint_maze/levels/level_%03d.txt", index + 1);
    return name;
}

}  // namespace PM

// Looks over screenshots for what a window of an unplanned shape gives away: a band along an edge
// (rows or columns at the border that are one flat colour unlike the picture just inside them) and a
// seam (a line one pixel wide, darker than both its neighbours, which match each other: a gap between two
// pieces of a surface shows what lies beneath, and beneath is darker in every scene; a lighter line of
// one pixel is a drawn hairline).
// Prints one line per finding and exits 1 when there is any.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

int Difference(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }
int Brightness(Rgb a) { return a.r + a.g + a.b; }

class Picture {
public:
    explicit Picture(SDL_Surface* s) : surface(s) {}
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint32*>(surface->pixels) + static_cast<size_t>(y) * (surface->pitch / 4);
        const Uint32 p = row[x];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }

private:
    SDL_Surface* surface;
};

// A picture seen along one direction: lines across it (rows or columns), each of `length` pixels.
struct Lines {
    const Picture& picture;
    bool columns;
    int Count() const { return columns ? picture.Width() : picture.Height(); }
    int Length() const { return columns ? picture.Height() : picture.Width(); }
    Rgb At(int line, int along) const { return columns ? picture.At(line, along) : picture.At(along, line); }
};

constexpr int kStep = 12;       // colour step that a player sees as an edge
constexpr int kFlat = 6;        // spread within a line that still reads as one flat colour
constexpr int kSeamRun = 24;    // pixels a seam must run unbroken to count

bool IsFlat(const Lines& lines, int line, Rgb& mean) {
    long r = 0, g = 0, b = 0;
    const int n = lines.Length();
    for (int i = 0; i < n; ++i) {
        const Rgb p = lines.At(line, i);
        r += p.r, g += p.g, b += p.b;
    }
    mean = {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    for (int i = 0; i < n; ++i)
        if (Difference(lines.At(line, i), mean) > kFlat) return false;
    return true;
}

// A band along one edge (the first lines, or the last fromEnd), growing inwards: flat lines of one colour, then a
// flat line of a clearly different colour that the next line inside continues.
void FindBand(const Lines& lines, bool fromEnd, const std::string& edge, std::vector<std::string>& findings) {
    const int count = lines.Count();
    const int deepest = std::max(2, count / 16);
    auto lineAt = [&](int depth) { return fromEnd ? count - 1 - depth : depth; };
    Rgb band;
    if (!IsFlat(lines, lineAt(0), band)) return;
    for (int depth = 1; depth < deepest && depth + 1 < count; ++depth) {
        Rgb here;
        if (!IsFlat(lines, lineAt(depth), here)) return;
        if (Difference(here, band) <= kFlat) continue;
        Rgb beyond;
        if (Difference(here, band) >= kStep && IsFlat(lines, lineAt(depth + 1), beyond) &&
            Difference(beyond, here) <= kFlat / 2)
            findings.push_back("a band " + std::to_string(depth) + " px deep along the " + edge + " edge");
        return;
    }
}

// Lines one pixel wide darker than both neighbours while the neighbours agree.
void FindSeams(const Lines& lines, const char* kind, std::vector<std::string>& findings) {
    for (int line = 1; line + 1 < lines.Count(); ++line) {
        int run = 0, longest = 0, at = 0;
        for (int i = 0; i < lines.Length(); ++i) {
            const Rgb before = lines.At(line - 1, i), here = lines.At(line, i), after = lines.At(line + 1, i);
            const int toBefore = Brightness(here) - Brightness(before);
            const int toAfter = Brightness(here) - Brightness(after);
            const bool stands = Difference(here, before) >= kStep && Difference(here, after) >= kStep &&
                                Difference(before, after) < kStep / 2 && toBefore < 0 && toAfter < 0;
            run = stands ? run + 1 : 0;
            if (run > longest) longest = run, at = i - run + 1;
        }
        if (longest >= kSeamRun)
            findings.push_back(std::string("a seam along ") + kind + " " + std::to_string(line) + " from " +
                               std::to_string(at) + ", " + std::to_string(longest) + " px long");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shape_check FILE.png...\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* loaded = IMG_Load(argv[i]);
        SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (!converted || converted->w < 8 || converted->h < 8) {
            std::fprintf(stderr, "shape_check: cannot read %s as a picture of at least 8 x 8\n", argv[i]);
            if (converted) SDL_FreeSurface(converted);
            ++failed;
            continue;
        }
        Picture picture(converted);
        std::vector<std::string> findings;
        const Lines rows{picture, false}, columns{picture, true};
        FindBand(rows, false, "top", findings);
        FindBand(rows, true, "bottom", findings);
        FindBand(columns, false, "left", findings);
        FindBand(columns, true, "right", findings);
        FindSeams(rows, "row", findings);
        FindSeams(columns, "column", findings);
        for (const std::string& finding : findings) std::printf("%s: %s\n", argv[i], finding.c_str());
        if (!findings.empty()) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

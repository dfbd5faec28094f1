#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of window pixels, x0 and y0 inside, x1 and y1 just outside.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Meets(const PixelBox& o) const { return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelBox Intersect(const PixelBox& o) const;
    // The smallest box holding both (an empty box adds nothing).
    PixelBox Union(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// One draw of a frame as a comparison sees it: everything that decides its pixels, hashed, and where
// those pixels can fall.
struct DrawMark {
    uint64_t key = 0;
    PixelBox box;
    bool operator==(const DrawMark&) const = default;
};

// Where two frames drawn from these lists (each in drawing order, over the same unchanged background)
// can differ: the boxes of the draws of either list that the other does not repeat in the same order.
// A pixel outside them is covered by the same draws in the same order in both frames.
std::vector<PixelBox> ChangedAreas(const std::vector<DrawMark>& before, const std::vector<DrawMark>& after);

// Joins overlapping boxes, and near ones while that adds little area, until at most `limit` remain;
// the result covers every pixel of the boxes given, and boxes wholly outside `bounds` are dropped and
// the rest cut to it.
std::vector<PixelBox> MergeAreas(std::vector<PixelBox> boxes, const PixelBox& bounds, int limit);

}  // namespace platform

#include "platform/ui/frame_diff.h"

#include <algorithm>

namespace platform {

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.Empty() ? PixelBox{} : r;
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace {
// How far ahead a draw that went missing or came new is looked for; further moves count as changes.
constexpr size_t kLookAhead = 48;

// Where the mark turns up in the list a little after `from`; the list's size when it does not.
size_t Ahead(const std::vector<DrawMark>& list, size_t from, const DrawMark& mark) {
    for (size_t k = from + 1; k < list.size() && k <= from + kLookAhead; ++k)
        if (list[k] == mark) return k;
    return list.size();
}
}  // namespace

std::vector<PixelBox> ChangedAreas(const std::vector<DrawMark>& before, const std::vector<DrawMark>& after) {
    std::vector<PixelBox> changed;
    // Draws matched in order are the same in both; every other draw, old or new, marks its box.
    size_t i = 0, j = 0;
    const size_t m = before.size(), n = after.size();
    while (i < m && j < n) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        // A draw inserted (the old one turns up a little later in the new list), removed (the new one
        // turns up later in the old), or changed.
        if (size_t found = Ahead(after, j, before[i]); found < n) {
            for (; j < found; ++j) changed.push_back(after[j].box);
            continue;
        }
        if (size_t found = Ahead(before, i, after[j]); found < m) {
            for (; i < found; ++i) changed.push_back(before[i].box);
            continue;
        }
        changed.push_back(before[i++].box);
        changed.push_back(after[j++].box);
    }
    for (; i < m; ++i) changed.push_back(before[i].box);
    for (; j < n; ++j) changed.push_back(after[j].box);
    changed.erase(std::remove_if(changed.begin(), changed.end(), [](const PixelBox& b) { return b.Empty(); }), changed.end());
    return changed;
}

std::vector<PixelBox> MergeAreas(std::vector<PixelBox> boxes, const PixelBox& bounds, int limit) {
    for (PixelBox& b : boxes) b = b.Intersect(bounds);
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return b.Empty(); }), boxes.end());
    // Many small changes (a burst of particles) are drawn as their one bounding box.
    if (boxes.size() > 64) {
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.Union(b);
        return {all};
    }
    const size_t cap = static_cast<size_t>(std::max(1, limit));
    // Joining costs the area the union adds; overlapping boxes always join, and others while fewer
    // than the limit would remain or the join wastes less than a small strip.
    while (boxes.size() > 1) {
        long long bestWaste = -1;
        size_t bi = 0, bj = 0;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                long long waste = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area() + boxes[a].Intersect(boxes[b]).Area();
                if (boxes[a].Meets(boxes[b])) waste = std::min<long long>(waste, 0);
                if (bestWaste < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    bi = a;
                    bj = b;
                }
            }
        constexpr long long kSmallWaste = 32 * 32;
        if (boxes.size() <= cap && bestWaste > kSmallWaste) break;
        boxes[bi] = boxes[bi].Union(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<long>(bj));
    }
    return boxes;
}

}  // namespace platform

#include "paint_maze/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace PM {

namespace {

// A quarter of the largest int leaves room to add roll counts to it without overflow.
constexpr int kUnreachable = std::numeric_limits<int>::max() / 4;

// The stopping places and the rolls between them.
struct RollGraph {
    std::vector<Cell> places;             // places[0] is the start
    std::vector<std::array<int, 4>> next;  // per place and direction: the place a roll ends at, -1 for none
};

// Breadth-first from the start: places is both the result and the queue, growing while the loop
// walks it. Each place gets one row in next at the same index. When the start is not floor the
// graph stays empty, which callers test for.
RollGraph BuildGraph(const Level& level) {
    RollGraph graph;
    if (!level.IsFloor(level.start)) return graph;
    std::vector<int> placeOf(static_cast<size_t>(level.width * level.depth), -1);
    // Returns a reference so that a new place can be numbered through it. It points into placeOf,
    // so growing places does not disturb it.
    auto indexOf = [&](Cell c) -> int& { return placeOf[static_cast<size_t>(c.z * level.width + c.x)]; };
    graph.places.push_back(level.start);
    indexOf(level.start) = 0;
    for (size_t i = 0; i < graph.places.size(); ++i) {
        std::array<int, 4> next{-1, -1, -1, -1};
        for (int d = 0; d < 4; ++d) {
            const Cell end = RollEnd(level, graph.places[i], kRollDirections[d]);
            // The ball is against a wall on this side; the entry stays -1, so no roll leads from a
            // place to itself.
            if (end == graph.places[i]) continue;
            int& index = indexOf(end);
            if (index < 0) {
                index = static_cast<int>(graph.places.size());
                graph.places.push_back(end);
            }
            next[static_cast<size_t>(d)] = index;
        }
        graph.next.push_back(next);
    }
    return graph;
}

// A set of bits over the tiles still to paint; W words so that small mazes search with small keys.
template <int W>
struct Mask {
    std::array<uint64_t, W> words{};

    // Bit 70 is bit 6 of word 1: 70 >> 6 = 1 and 70 & 63 = 6.
    void Set(int i) { words[static_cast<size_t>(i >> 6)] |= uint64_t{1} << (i & 63); }
    bool Test(int i) const { return (words[static_cast<size_t>(i >> 6)] >> (i & 63)) & 1; }
    bool Empty() const {
        for (const uint64_t w : words) {
            if (w) return false;
        }
        return true;
    }
    int Count() const {
        int n = 0;
        for (const uint64_t w : words) n += __builtin_popcountll(w);
        return n;
    }
    Mask Without(const Mask& other) const {
        Mask m;
        for (int i = 0; i < W; ++i) m.words[static_cast<size_t>(i)] = words[static_cast<size_t>(i)] & ~other.words[static_cast<size_t>(i)];
        return m;
    }
    void Add(const Mask& other) {
        for (int i = 0; i < W; ++i) words[static_cast<size_t>(i)] |= other.words[static_cast<size_t>(i)];
    }
    bool operator==(const Mask&) const = default;

    template <typename F>
    void ForEach(F&& f) const {
        for (int i = 0; i < W; ++i) {
            uint64_t w = words[static_cast<size_t>(i)];
            while (w) {
                f(i * 64 + __builtin_ctzll(w));
                // Clears the lowest set bit, so f gets the indexes in rising order, one call for
                // each bit.
                w &= w - 1;
            }
        }
    }
};

// Spreads every input bit over the result, because BestRolls picks a slot from the low bits alone.
uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A search state. Two sequences that reach the same place with the same targets left have the same
// future, so only the shorter needs keeping.
template <int W>
struct Key {
    Mask<W> remaining;
    int place = 0;
    bool operator==(const Key&) const = default;
};

template <int W>
struct KeyHash {
    size_t operator()(const Key<W>& k) const {
        uint64_t h = Mix(static_cast<uint64_t>(k.place));
        for (const uint64_t w : k.remaining.words) h = Mix(h ^ w);
        return static_cast<size_t>(h);
    }
};

// The fewest rolls seen for each state: open addressing, as the search makes millions of lookups.
template <int W>
class BestRolls {
public:
    // The size must be a power of two, as slots are picked with & (size - 1); Grow keeps it so by
    // doubling.
    BestRolls() { slots_.resize(1024); }

    // The entry of `key`, made with `rolls` when new; `inserted` says which.
    int& Find(const Key<W>& key, int rolls, bool* inserted) {
        // Keeps the table at most half full, so the probe below is sure to meet an empty slot:
        // with 512 entries in 1024 slots the next call doubles it. Growing moves the slots, so a
        // reference returned earlier must not be used after another Find.
        if ((used_ + 1) * 2 > slots_.size()) Grow();
        size_t i = KeyHash<W>{}(key) & (slots_.size() - 1);
        while (slots_[i].rolls >= 0) {
            if (slots_[i].key == key) {
                *inserted = false;
                return slots_[i].rolls;
            }
            i = (i + 1) & (slots_.size() - 1);
        }
        // rolls must not be negative, since a negative count marks a slot as empty.
        slots_[i] = {key, rolls};
        ++used_;
        *inserted = true;
        return slots_[i].rolls;
    }

private:
    struct Slot {
        Key<W> key;
        int rolls = -1;  // -1: empty
    };

    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        // After the swap old holds the entries and slots_ the larger empty table. Each entry is
        // placed afresh because its slot depends on the table size; keys are unique, so they need
        // no comparing.
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.rolls < 0) continue;
            size_t i = KeyHash<W>{}(slot.key) & (slots_.size() - 1);
            while (slots_[i].rolls >= 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};

// The tiles that decide completion: a tile every roll over which also crosses some other tile
// still to decide is painted along with that one, so only the tiles with the least sets of
// covering rolls are searched over.
struct Targets {
    // The ids of edge e lie from edgeTargetsBegin[e] up to, but not including, edgeTargetsBegin[e
    // + 1].
    std::vector<int> edgeTargets;                 // per edge (place * 4 + direction): target ids, flattened
    std::vector<int> edgeTargetsBegin;            // offsets into edgeTargets, one more than edges
    std::vector<std::vector<int>> coveringEdges;  // per target
    int count = 0;
};

// `painted` (per cell, row-major over z) marks tiles painted already, which need no roll.
std::optional<Targets> FindTargets(const Level& level, const RollGraph& graph, const std::vector<char>* painted = nullptr) {
    const int edges = static_cast<int>(graph.places.size()) * 4;
    const int words = (edges + 63) / 64;
    const size_t cells = static_cast<size_t>(level.width * level.depth);
    std::vector<std::vector<uint64_t>> cover(cells);
    std::vector<std::vector<int>> edgeCells(static_cast<size_t>(edges));
    for (size_t p = 0; p < graph.places.size(); ++p) {
        for (int d = 0; d < 4; ++d) {
            if (graph.next[p][static_cast<size_t>(d)] < 0) continue;
            const int edge = static_cast<int>(p) * 4 + d;
            for (const Cell c : RollPath(level, graph.places[p], kRollDirections[d])) {
                const size_t index = static_cast<size_t>(c.z * level.width + c.x);
                if (cover[index].empty()) cover[index].assign(static_cast<size_t>(words), 0);
                cover[index][static_cast<size_t>(edge >> 6)] |= uint64_t{1} << (edge & 63);
                edgeCells[static_cast<size_t>(edge)].push_back(static_cast<int>(index));
            }
        }
    }
    std::vector<int> candidates;
    for (int z = 0; z < level.depth; ++z) {
        for (int x = 0; x < level.width; ++x) {
            const Cell c{x, z};
            const int index = z * level.width + x;
            if (!level.IsFloor(c) || c == level.start || (painted && (*painted)[static_cast<size_t>(index)])) continue;
            if (cover[static_cast<size_t>(index)].empty()) return std::nullopt;
            candidates.push_back(index);
        }
    }
    auto subset = [&](int a, int b) {  // cover(a) within cover(b)
        const auto& ca = cover[static_cast<size_t>(a)];
        const auto& cb = cover[static_cast<size_t>(b)];
        for (int w = 0; w < words; ++w) {
            if (ca[static_cast<size_t>(w)] & ~cb[static_cast<size_t>(w)]) return false;
        }
        return true;
    };
    std::vector<int> targetOf(cells, -1);
    Targets targets;
    for (const int c : candidates) {
        bool implied = false;
        for (const int o : candidates) {
            if (o == c || !subset(o, c)) continue;
            if (!subset(c, o) || o < c) {  // a strictly smaller set, or an equal one kept already
                implied = true;
                break;
            }
        }
        if (!implied) targetOf[static_cast<size_t>(c)] = targets.count++;
    }
    targets.coveringEdges.resize(static_cast<size_t>(targets.count));
    targets.edgeTargetsBegin.push_back(0);
    for (int e = 0; e < edges; ++e) {
        for (const int c : edgeCells[static_cast<size_t>(e)]) {
            const int t = targetOf[static_cast<size_t>(c)];
            if (t < 0) continue;
            targets.edgeTargets.push_back(t);
            targets.coveringEdges[static_cast<size_t>(t)].push_back(e);
        }
        targets.edgeTargetsBegin.push_back(static_cast<int>(targets.edgeTargets.size()));
    }
    return targets;
}

// A breadth-first search from each place; dist[a][b] is the fewest rolls from a to b. The two
// directions can differ, as a roll cannot always be undone by rolling back.
std::vector<std::vector<int>> PlaceDistances(const RollGraph& graph) {
    const size_t n = graph.places.size();
    std::vector<std::vector<int>> dist(n, std::vector<int>(n, kUnreachable));
    std::vector<int> queue;
    for (size_t a = 0; a < n; ++a) {
        dist[a][a] = 0;
        queue.assign(1, static_cast<int>(a));
        for (size_t i = 0; i < queue.size(); ++i) {
            const int p = queue[i];
            for (const int q : graph.next[static_cast<size_t>(p)]) {
                if (q >= 0 && dist[a][static_cast<size_t>(q)] == kUnreachable) {
                    dist[a][static_cast<size_t>(q)] = dist[a][static_cast<size_t>(p)] + 1;
                    queue.push_back(q);
                }
            }
        }
    }
    return dist;
}

// Searches with masks of W words, so targets.count must not exceed W * 64. The graph and targets
// are held by reference and must outlive the object. Run is meant for one call on each object:
// Exact queues record 0 as its root, which holds only while records_ starts empty.
template <int W>
class Search {
public:
    Search(const RollGraph& graph, const Targets& targets) : graph_(graph), targets_(targets) {
        const size_t places = graph.places.size();
        const size_t count = static_cast<size_t>(targets.count);
        edgeMasks_.resize(places * 4);
        for (size_t e = 0; e < places * 4; ++e) {
            for (int i = targets.edgeTargetsBegin[e]; i < targets.edgeTargetsBegin[e + 1]; ++i) {
                edgeMasks_[e].Set(targets.edgeTargets[static_cast<size_t>(i)]);
            }
        }
        // Targets that one roll can paint together; a set of targets no two of which share a roll
        // needs a roll each.
        compatible_.resize(count);
        // A target is in its own compatible set too, because its covering rolls paint it.
        for (size_t t = 0; t < count; ++t) {
            for (const int e : targets.coveringEdges[t]) compatible_[t].Add(edgeMasks_[static_cast<size_t>(e)]);
        }
        order_.resize(count);
        for (size_t t = 0; t < count; ++t) order_[t] = static_cast<int>(t);
        // Targets that share rolls with few others come first: they block fewer of the rest, which
        // helps Heuristic gather a larger independent set. The stable sort keeps ties in id order.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return compatible_[static_cast<size_t>(a)].Count() < compatible_[static_cast<size_t>(b)].Count();
        });
        // The fewest rolls from each place until a target is painted.
        const auto dist = PlaceDistances(graph);
        reach_.assign(places * count, kUnreachable);
        for (size_t t = 0; t < count; ++t) {
            for (const int e : targets.coveringEdges[t]) {
                // Edge 13 is direction 1 from place 3. A place two rolls away from place 3 needs 2
                // + 1 = 3 rolls to paint the target, the last being the covering roll itself.
                const size_t from = static_cast<size_t>(e / 4);
                for (size_t a = 0; a < places; ++a) {
                    if (dist[a][from] == kUnreachable) continue;
                    int& r = reach_[a * count + t];
                    r = std::min(r, dist[a][from] + 1);
                }
            }
        }
        for (size_t t = 0; t < count; ++t) all_.Set(static_cast<int>(t));
    }

    std::optional<Solution> Run(int maxExpanded) {
        std::optional<Solution> exact = Exact(maxExpanded);
        if (exact) return exact;
        // Exact fails in two ways: deadStart_ means that no sequence can finish, while a spent
        // budget leaves the question open for Bounded.
        if (deadStart_) return std::nullopt;
        return Bounded();
    }

private:
    // One step of a sequence: g rolls made, h the estimate of those to come. parent is an index
    // into records_, -1 at the root, and direction is the roll that led here from it.
    struct Record {
        Mask<W> remaining;
        int place;
        int g;
        int h;
        int parent;
        int direction;
    };

    // Never more than the rolls still needed: the farthest target's distance, or the rolls an
    // independent set of targets takes. kUnreachable when some target can no longer be reached.
    int Heuristic(int place, const Mask<W>& remaining) const {
        if (remaining.Empty()) return 0;
        const size_t count = static_cast<size_t>(targets_.count);
        int farthest = 0;
        bool dead = false;
        remaining.ForEach([&](int t) {
            const int r = reach_[static_cast<size_t>(place) * count + static_cast<size_t>(t)];
            // One lost target makes the state hopeless, however near the others are.
            if (r == kUnreachable) dead = true;
            farthest = std::max(farthest, r);
        });
        if (dead) return kUnreachable;
        // Targets no two of which share a roll need a roll each, and none is painted before the
        // ball has rolled to the nearest of them.
        Mask<W> blocked;
        int independent = 0;
        int nearest = kUnreachable;
        for (const int t : order_) {
            // Takes a target only if it shares no roll with those already taken; adding its
            // compatible set blocks the ones that do.
            if (!remaining.Test(t) || blocked.Test(t)) continue;
            ++independent;
            nearest = std::min(nearest, reach_[static_cast<size_t>(place) * count + static_cast<size_t>(t)]);
            blocked.Add(compatible_[static_cast<size_t>(t)]);
        }
        // With the nearest target 2 rolls away and 3 independent ones left, the first is painted
        // at roll 2 at the earliest and the others need one more each: 2 + 3 - 1 = 4.
        return std::max(farthest, nearest + independent - 1);
    }

    // Follows the parents from the finished record to the root, which adds no roll, so the
    // directions come out last first and are reversed.
    Solution Rebuild(int record, bool shortest, int lowerBound) const {
        Solution solution;
        for (int r = record; records_[static_cast<size_t>(r)].parent >= 0; r = records_[static_cast<size_t>(r)].parent) {
            solution.rolls.push_back(kRollDirections[records_[static_cast<size_t>(r)].direction]);
        }
        std::reverse(solution.rolls.begin(), solution.rolls.end());
        // A bounded find that meets the proved bound is a shortest one after all.
        solution.shortest = shortest || static_cast<int>(solution.rolls.size()) <= lowerBound;
        // With a proved bound of 12, a bounded find of 12 rolls is reported as shortest, while one
        // of 14 keeps 12 as its lower bound.
        solution.lowerBound = solution.shortest ? static_cast<int>(solution.rolls.size()) : lowerBound;
        return solution;
    }

    // Best-first by rolls so far plus the estimate (kept from falling along a path), so the first
    // finished state taken from the queue is a shortest one.
    std::optional<Solution> Exact(int maxExpanded) {
        const int h0 = Heuristic(0, all_);
        if (h0 == kUnreachable) {
            deadStart_ = true;
            return std::nullopt;
        }
        BestRolls<W> best;
        bool inserted = false;
        // Queue by f, then by h: among states of equal promise the one nearest the end goes first.
        std::vector<std::vector<std::vector<int>>> buckets(static_cast<size_t>(h0 + 1));
        // buckets[f][h] is a stack of record indexes. Both levels grow on demand, as f and h are
        // small whole numbers.
        auto push = [&](int f, int h, int index) {
            if (static_cast<size_t>(f) >= buckets.size()) buckets.resize(static_cast<size_t>(f) + 1);
            auto& byH = buckets[static_cast<size_t>(f)];
            if (static_cast<size_t>(h) >= byH.size()) byH.resize(static_cast<size_t>(h) + 1);
            byH[static_cast<size_t>(h)].push_back(index);
        };
        records_.push_back({all_, 0, 0, h0, -1, -1});
        best.Find({all_, 0}, 0, &inserted);
        push(h0, h0, 0);
        // f only moves forward, since no child has a smaller f than its parent.
        size_t f = static_cast<size_t>(h0);
        size_t h = 0;
        int expanded = 0;
        while (f < buckets.size()) {
            if (h >= buckets[f].size()) {
                ++f;
                h = 0;
                continue;
            }
            if (buckets[f][h].empty()) {
                ++h;
                continue;
            }
            const int index = buckets[f][h].back();
            buckets[f][h].pop_back();
            // A copy, because adding children to records_ can move its elements.
            const Record record = records_[static_cast<size_t>(index)];
            // The same state was queued again with fewer rolls after this record, which is now out
            // of date.
            if (best.Find({record.remaining, record.place}, record.g, &inserted) < record.g) continue;
            if (record.remaining.Empty()) return Rebuild(index, true, record.g);
            if (++expanded > maxExpanded) {
                // Every queued state with a smaller f has been dealt with, so any solution takes
                // at least f rolls.
                lowerBound_ = static_cast<int>(f);
                return std::nullopt;
            }
            for (int d = 0; d < 4; ++d) {
                const int to = graph_.next[static_cast<size_t>(record.place)][static_cast<size_t>(d)];
                if (to < 0) continue;
                const Mask<W> remaining = record.remaining.Without(edgeMasks_[static_cast<size_t>(record.place * 4 + d)]);
                const int g = record.g + 1;
                // known refers into best and holds only until the next Find. For a new state it
                // already equals g.
                int& known = best.Find({remaining, to}, g, &inserted);
                if (!inserted) {
                    // Only a strictly shorter way to a known state is worth queueing again.
                    if (known <= g) continue;
                    known = g;
                }
                int childH = Heuristic(to, remaining);
                if (childH == kUnreachable) continue;
                // One roll can lower the need by one at most, so the parent's estimate less one
                // still holds. From g = 3 and h = 5, a child estimated at 3 is raised to 4, and f
                // stays 8.
                childH = std::max(childH, record.h - 1);
                records_.push_back({remaining, to, g, childH, index, d});
                push(g + childH, childH, static_cast<int>(records_.size() - 1));
                // A child of the same f with a smaller h must be taken before the rest of this level.
                if (static_cast<size_t>(g + childH) == f) h = std::min(h, static_cast<size_t>(childH));
            }
        }
        deadStart_ = true;  // every sequence strands the ball away from some tile
        return std::nullopt;
    }

    // Layer by layer, keeping the states with the fewest targets left; a short sequence, not
    // necessarily the shortest.
    std::optional<Solution> Bounded() {
        constexpr size_t kBeamWidth = 4000;
        // The old records are no longer needed, and the new root must be record 0 for the first
        // layer. lowerBound_ keeps the value Exact left.
        records_.clear();
        records_.push_back({all_, 0, 0, Heuristic(0, all_), -1, -1});
        std::vector<int> layer{0};
        BestRolls<W> seen;
        bool inserted = false;
        seen.Find({all_, 0}, 0, &inserted);
        // Caps the length of a sequence: 10 targets and 6 places allow 4 * 16 + 8 = 72 rolls.
        const int maxLayers = 4 * (targets_.count + static_cast<int>(graph_.places.size())) + 8;
        for (int depth = 0; depth < maxLayers && !layer.empty(); ++depth) {
            std::vector<int> next;
            for (const int index : layer) {
                const Record record = records_[static_cast<size_t>(index)];
                for (int d = 0; d < 4; ++d) {
                    const int to = graph_.next[static_cast<size_t>(record.place)][static_cast<size_t>(d)];
                    if (to < 0) continue;
                    const Mask<W> remaining =
                        record.remaining.Without(edgeMasks_[static_cast<size_t>(record.place * 4 + d)]);
                    seen.Find({remaining, to}, depth + 1, &inserted);
                    // Layers go by roll count, so a state seen before was reached in no more rolls
                    // than now.
                    if (!inserted) continue;
                    const int h = Heuristic(to, remaining);
                    if (h == kUnreachable) continue;
                    records_.push_back({remaining, to, depth + 1, h, index, d});
                    const int child = static_cast<int>(records_.size() - 1);
                    // Returns at the first finished state; later ones in this layer would be just
                    // as long.
                    if (remaining.Empty()) return Rebuild(child, false, lowerBound_);
                    next.push_back(child);
                }
            }
            std::stable_sort(next.begin(), next.end(), [&](int a, int b) {
                const Record& ra = records_[static_cast<size_t>(a)];
                const Record& rb = records_[static_cast<size_t>(b)];
                const int ca = ra.remaining.Count(), cb = rb.remaining.Count();
                // Fewest targets left goes first, and the estimate decides between equals; the cut
                // below then drops the tail.
                return ca != cb ? ca < cb : ra.h < rb.h;
            });
            if (next.size() > kBeamWidth) next.resize(kBeamWidth);
            layer = std::move(next);
        }
        return std::nullopt;
    }

    const RollGraph& graph_;
    const Targets& targets_;
    std::vector<Mask<W>> edgeMasks_;
    std::vector<Mask<W>> compatible_;
    std::vector<int> order_;
    std::vector<int> reach_;
    Mask<W> all_;
    std::vector<Record> records_;
    int lowerBound_ = 0;
    bool deadStart_ = false;
};

template <int W>
std::optional<Solution> RunSearch(const RollGraph& graph, const Targets& targets, int maxExpanded) {
    Search<W> search(graph, targets);
    return search.Run(maxExpanded);
}

}  // namespace

// Slides tile by tile until the next one is not floor. A zero direction returns at once, as at
// would otherwise never move and the loop never end.
Cell RollEnd(const Level& level, Cell from, Cell direction) {
    if (!level.IsFloor(from) || direction == Cell{}) return from;
    Cell at = from;
    while (level.IsFloor(at + direction)) at = at + direction;
    return at;
}

// Lists the tiles from the starting one to the stopping one, both included. It holds from alone
// when the ball cannot move.
std::vector<Cell> RollPath(const Level& level, Cell from, Cell direction) {
    std::vector<Cell> path{from};
    if (!level.IsFloor(from) || direction == Cell{}) return path;
    for (Cell at = from + direction; level.IsFloor(at); at = at + direction) path.push_back(at);
    return path;
}

// The start comes first; the list is empty when the start is not floor.
std::vector<Cell> StoppingPlaces(const Level& level) { return BuildGraph(level).places; }

std::optional<Solution> Solve(const Level& level) { return Solve(level, SolveLimits{}); }

std::optional<Solution> Solve(const Level& level, const SolveLimits& limits) { return SolveFrom(level, level.start, {}, limits); }

std::optional<Solution> SolveFrom(const Level& original, Cell at, const std::vector<Cell>& painted, const SolveLimits& limits) {
    Level level = original;
    level.start = at;
    std::vector<char> done(static_cast<size_t>(level.width * level.depth), 0);
    for (const Cell c : painted)
        if (level.Contains(c)) done[static_cast<size_t>(c.z * level.width + c.x)] = 1;
    const RollGraph graph = BuildGraph(level);
    if (graph.places.empty()) return std::nullopt;
    const std::optional<Targets> targets = FindTargets(level, graph, &done);
    if (!targets) return std::nullopt;
    if (targets->count == 0) return Solution{};
    const int maxExpanded = std::max(limits.maxExpandedStates, 0);
    if (targets->count <= 64) return RunSearch<1>(graph, *targets, maxExpanded);
    if (targets->count <= 128) return RunSearch<2>(graph, *targets, maxExpanded);
    if (targets->count <= 192) return RunSearch<3>(graph, *targets, maxExpanded);
    return RunSearch<(kMaxLevelWidth * kMaxLevelDepth + 63) / 64>(graph, *targets, maxExpanded);
}

// Replays the rolls from the start and lists the painted tiles once each, in the order they were
// first painted.
std::vector<Cell> PaintedBy(const Level& level, const std::vector<Cell>& rolls) {
    std::vector<Cell> painted;
    auto paint = [&](Cell c) {
        // The floor test matters when the start is not floor, as RollPath still returns its first
        // tile.
        if (level.IsFloor(c) && std::find(painted.begin(), painted.end(), c) == painted.end()) painted.push_back(c);
    };
    Cell at = level.start;
    paint(at);
    for (const Cell d : rolls) {
        for (const Cell c : RollPath(level, at, d)) paint(c);
        at = RollEnd(level, at, d);
    }
    return painted;
}

// Marks the tiles crossed by rolls from all the stopping places and returns the first floor tile
// left unmarked. The start counts as passed even when walled in, because RollPath includes the
// tile it begins on.
std::optional<Cell> UnreachableFloor(const Level& level) {
    std::vector<char> passed(static_cast<size_t>(level.width * level.depth), 0);
    for (const Cell place : StoppingPlaces(level))
        for (const Cell d : kRollDirections)
            for (const Cell c : RollPath(level, place, d)) passed[static_cast<size_t>(c.z * level.width + c.x)] = 1;
    // Far row first, as the text reads.
    for (int z = level.depth - 1; z >= 0; --z)
        for (int x = 0; x < level.width; ++x)
            if (level.IsFloor({x, z}) && !passed[static_cast<size_t>(z * level.width + x)]) return Cell{x, z};
    return std::nullopt;
}

bool EveryFloorOnARoll(const Level& level) {
    const RollGraph graph = BuildGraph(level);
    return !graph.places.empty() && FindTargets(level, graph).has_value();
}

// Every tile reached is not enough: a roll into a corner it cannot leave can strand the ball
// before the rest is painted, so only the search itself can tell (and then they always agree).
bool IsPaintable(const Level& level) { return Solve(level).has_value(); }

// Checks that from each stopping place a wall inside the level stands within kMaxRayLength in all
// four directions. With no stopping places nothing is checked and the result is true.
bool IsEnclosed(const Level& level) {
    for (const Cell place : StoppingPlaces(level)) {
        for (const Cell d : kRollDirections) {
            Cell at = place + d;
            // Counts tiles up to the first one that is not floor: with three floor tiles ahead it
            // ends at 4, and the wall's face is 3.5 away.
            int steps = 1;
            while (level.Contains(at) && level.IsFloor(at)) {
                at = at + d;
                ++steps;
            }
            // The wall's face is half a tile before the wall tile's centre.
            if (!level.Contains(at) || steps - 0.5 > kMaxRayLength) return false;
        }
    }
    return true;
}

}  // namespace PM

/*
 * Runs coroutines from one flat list of entries. Starting a routine adds an entry and runs it
 * straight to its first wait; the awaiter writes into the promise what it waits for, and Step
 * compares that with the clock and resumes what is due. Stopping only marks an entry, and Compact
 * later frees the marked frames and closes the gaps. Entries are reached by index, which each
 * promise also keeps, because the list may grow and move while a routine runs.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/core/component.h"

namespace platform {

namespace {
// Float sums of frame times land a hair short of round values (30 x 1/60 < 0.5).
constexpr double timeEpsilon = 1e-6;
}  // namespace

// Ending the program here means an exception never gets out through Resume, where it would leave
// depth raised.
void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "a timed routine threw an exception\n");
    std::terminate();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& p = h.promise();
    const Clock& clock = p.scheduler->GetClock();
    p.wait = kind;
    p.waitingOn.reset();
    // The deadline is absolute: a wait of 0.5 begun at game time 2.0 stores 2.5.
    if (kind == WaitKind::GameSeconds) p.until = clock.time + seconds;
    if (kind == WaitKind::RealSeconds) p.until = clock.unscaledTime + seconds;
    // IsDue wants a greater frame count than this one, so a NextFrame wait cannot end in the frame
    // it began.
    p.frame = clock.frameCount;
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> parent) {
    auto& p = parent.promise();
    RoutineHandle nested = p.scheduler->StartNested(p.entry, std::move(child));
    if (!nested.IsRunning()) return false;  // finished without waiting: go straight on
    p.wait = WaitKind::Routine;
    p.waitingOn = nested.State();
    return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    return StartWith(owner, owner ? owner->Token() : std::weak_ptr<LifeToken>(), std::move(routine));
}

RoutineHandle RoutineScheduler::StartNested(size_t parentEntry, Routine routine) {
    // A copy, because the push_back in StartWith may move the list and leave a reference dangling.
    // The nested routine gets the parent's owner and token, so StopAll and the owner's end reach
    // it too.
    Entry parent = entries.at(parentEntry);
    return StartWith(parent.owner, parent.ownerToken, std::move(routine));
}

RoutineHandle RoutineScheduler::StartWith(const Component* owner, std::weak_ptr<LifeToken> token, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    // Taken before the first run: a routine that ends at once is freed by Compact, and its promise
    // with it.
    auto state = handle.promise().state;
    handle.promise().scheduler = this;
    // Must be set before Resume, since the routine may start a nested one during its first run.
    handle.promise().entry = entries.size();
    entries.push_back({handle, owner, std::move(token), false});
    Resume(entries.size() - 1);
    Compact();
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(size_t index) {
    // Also a copy: the resumed routine may start others and move the list, so the entry is looked
    // up again by index afterwards.
    auto handle = entries[index].handle;
    handle.promise().wait = WaitKind::None;
    ++depth;
    handle.resume();
    --depth;
    if (handle.done()) {
        // Set here rather than left to Compact, which does nothing inside a running routine. A
        // parent awaiting a nested routine reads this flag right after starting it.
        handle.promise().state->finished = true;
        entries[index].stopped = true;
    }
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const auto& p = entry.handle.promise();
    switch (p.wait) {
        case WaitKind::GameSeconds: return clock.time + timeEpsilon >= p.until;
        case WaitKind::RealSeconds: return clock.unscaledTime + timeEpsilon >= p.until;
        case WaitKind::NextFrame: return clock.frameCount > p.frame;
        case WaitKind::Routine: return !p.waitingOn || p.waitingOn->finished;
        case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::Step() {
    resumedInLastStep = 0;
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next Step. A nested routine stands after its parent in the list; when it ends in this
    // pass, the parent goes on one Step later.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.stopped) continue;
        if (entry.ownerToken.expired() || entry.handle.promise().RunsOnSomethingGone()) {
            entry.stopped = true;
            continue;
        }
        if (IsDue(entry)) {
            Resume(i);
            ++resumedInLastStep;
        }
    }
    Compact();
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    for (auto& entry : entries)
        if (!entry.stopped && entry.handle.promise().state == routine.State()) entry.stopped = true;
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& entry : entries)
        if (entry.owner == owner) entry.stopped = true;
    Compact();
}

void RoutineScheduler::Compact() {
    // A routine is running (it may have stopped itself, or its component): no frame may be freed under
    // it. Stopped routines go at the next compaction outside any routine.
    if (depth > 0) return;
    size_t out = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.stopped) {
            entry.handle.promise().state->finished = true;
            entry.handle.destroy();
            continue;
        }
        // Indexes shift when gaps close: with entry 1 of 0, 1, 2 stopped, entry 2 becomes 1 and
        // its promise must know.
        entry.handle.promise().entry = out;
        entries[out++] = entry;
    }
    entries.resize(out);
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries) entry.stopped = true;
    int saved = depth;
    depth = 0;
    Compact();
    depth = saved;
}

std::optional<double> RoutineScheduler::SecondsToNextDue() const {
    std::optional<double> soonest;
    auto consider = [&soonest](double seconds) {
        seconds = std::max(0.0, seconds);
        if (!soonest || seconds < *soonest) soonest = seconds;
    };
    for (const Entry& entry : entries) {
        if (entry.stopped) continue;
        const auto& p = entry.handle.promise();
        switch (p.wait) {
            case WaitKind::GameSeconds:
                // Turns game time into real time: 1 game second left at scale 0.5 is 2 real
                // seconds. At scale 0 the wait has no end to report.
                if (clock.timeScale > 0) consider((p.until - clock.time) / clock.timeScale);
                break;
            case WaitKind::RealSeconds: consider(p.until - clock.unscaledTime); break;
            case WaitKind::NextFrame:
            case WaitKind::None: consider(0); break;
            case WaitKind::Routine:
                if (!p.waitingOn || p.waitingOn->finished) consider(0);
                break;
        }
    }
    return soonest;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& entry : entries) n += entry.stopped ? 0 : 1;
    return n;
}

}  // namespace platform

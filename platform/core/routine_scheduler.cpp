/*
 * Keeps suspended coroutines in a list of entries and resumes those whose wait is over. Starting a
 * routine appends an entry and runs it at once to its first wait; the awaiters record in the
 * promise what it waits for, and Step later reads that back through IsDue. Ending is done in two
 * stages: MarkStopped flags the entry and its shared state, and Compact frees the frame once no
 * routine is running. Until then indices stay put, which nested starts rely on because a promise
 * finds its own entry by index.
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

// An exception that leaves a routine's body ends the program here, so it doesn't travel back
// through Resume into Step.
void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "a timed routine threw an exception\n");
    std::terminate();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto& p = h.promise();
    const Clock& clock = p.scheduler->GetClock();
    p.wait = kind;
    p.waitingOn.reset();
    // The deadline is absolute on the chosen clock: a wait of 0.5 begun at time 2.0 is due at 2.5,
    // whichever frame that falls in.
    if (kind == WaitKind::GameSeconds) p.until = clock.time + seconds;
    if (kind == WaitKind::RealSeconds) p.until = clock.unscaledTime + seconds;
    p.frame = clock.frameCount;
}

// Starts the child inside the parent's own suspension, so the child runs to its first wait before
// this returns. Returning false resumes the parent immediately; returning true leaves it suspended
// until a Step finds the child's state finished.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> parent) {
    auto& p = parent.promise();
    RoutineHandle nested = p.scheduler->StartNested(p.entry, std::move(child));
    // Finished without waiting: go straight on, unless the parent was stopped meanwhile (it then never
    // runs again).
    if (!nested.IsRunning() && !p.state->finished) return false;
    p.wait = WaitKind::Routine;
    p.waitingOn = nested.State();
    return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(const Component* starter, Routine routine,
                                      std::initializer_list<RoutineBinding> alsoBoundTo) {
    Entry entry;
    entry.starter = starter;
    entry.boundTo.reserve(1 + alsoBoundTo.size());
    entry.boundTo.push_back(starter ? starter->Token() : std::weak_ptr<LifeToken>());
    for (const RoutineBinding& binding : alsoBoundTo) entry.boundTo.push_back(binding.Token());
    return StartWith(std::move(entry), std::move(routine));
}

RoutineHandle RoutineScheduler::StartNested(size_t parentEntry, Routine routine) {
    // This reference is good only until StartWith appends to entries, which may move them; all
    // that is needed from the parent is copied before that.
    const Entry& parent = entries.at(parentEntry);
    Entry entry;
    entry.starter = parent.starter;
    entry.boundTo = parent.boundTo;
    entry.parent = parent.handle.promise().state;
    return StartWith(std::move(entry), std::move(routine));
}

RoutineHandle RoutineScheduler::StartWith(Entry entry, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    // Copied out first because a routine that ends without waiting can have its frame freed by
    // Compact below, and the returned handle still needs the state.
    auto state = handle.promise().state;
    if (entry.Unbound()) {
        // What it would write into is already gone: it never runs.
        state->finished = true;
        handle.destroy();
        return RoutineHandle(state);
    }
    handle.promise().scheduler = this;
    handle.promise().entry = entries.size();
    entry.handle = handle;
    entries.push_back(std::move(entry));
    Resume(entries.size() - 1);
    Compact();
    return RoutineHandle(state);
}

bool RoutineScheduler::Entry::Unbound() const {
    // Checked before the tokens: a nested routine ends with its parent even while everything it is
    // bound to still lives.
    if (parent && parent->finished) return true;
    for (const auto& token : boundTo)
        if (token.expired()) return true;
    return false;
}

void RoutineScheduler::MarkStopped(Entry& entry) {
    entry.stopped = true;
    // At once, so the routines nested in it see it ended in this same pass.
    entry.handle.promise().state->finished = true;
}

void RoutineScheduler::Resume(size_t index) {
    auto handle = entries[index].handle;
    handle.promise().wait = WaitKind::None;
    ++depth;
    handle.resume();
    --depth;
    // The entry is looked up again by index, since the resumed routine may have started others and
    // made the vector reallocate.
    if (handle.done()) MarkStopped(entries[index]);
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const auto& p = entry.handle.promise();
    switch (p.wait) {
        case WaitKind::GameSeconds: return clock.time + timeEpsilon >= p.until;
        case WaitKind::RealSeconds: return clock.unscaledTime + timeEpsilon >= p.until;
        case WaitKind::NextFrame: return clock.frameCount > p.frame;
        case WaitKind::Routine: return !p.waitingOn || p.waitingOn->finished;
        // Resume clears the wait beforehand, so a routine that suspends without setting a new one
        // is due at the next Step.
        case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::Step() {
    resumedInLastStep = 0;
    // Routines started during this pass land past count and wait for the next Step. A nested
    // routine sits after its parent, so a parent stopped here takes the child along in the same
    // pass, while a parent whose child finishes here goes on one Step later.
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.stopped) continue;
        if (entry.Unbound()) {
            MarkStopped(entry);
            continue;
        }
        if (IsDue(entry)) {  // Resume may add entries: `entry` is not used after it
            Resume(i);
            ++resumedInLastStep;
        }
    }
    Compact();
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    // Marks just the matching entry; routines nested in it are dropped by the next Step, when they
    // see their parent finished. An empty handle matches nothing, as a promise is created with a
    // state.
    for (auto& entry : entries)
        if (!entry.stopped && entry.handle.promise().state == routine.State()) MarkStopped(entry);
    Compact();
}

void RoutineScheduler::StopAll(const Component* starter) {
    for (auto& entry : entries)
        if (!entry.stopped && entry.starter == starter) MarkStopped(entry);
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
        // Keeps the promise's index in line with its new place: with entries 0, 1, 2 and 1
        // stopped, the last moves to 1 and must start nested routines from there.
        entry.handle.promise().entry = out;
        if (out != i) entries[out] = std::move(entry);
        ++out;
    }
    entries.resize(out);
}

void RoutineScheduler::Clear() {
    // Only the flag is set here; Compact marks the states finished, so handles still held report
    // the end.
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
                // Turns game seconds into real ones: 0.25 left at scale 0.5 takes 0.5 real
                // seconds. At scale 0 the wait has no end in sight and is left out.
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

#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/time.h"
#include "platform/core/routine.h"

namespace platform {

class Component;

// Runs the timed routines of all components; resumed once a frame after the updates.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}
    ~RoutineScheduler();

    // Runs the routine up to its first wait and keeps it if it has more to do; it is bound to the
    // starter and to each of alsoBoundTo (routine.h), and does not start when any of them is gone.
    RoutineHandle Start(const Component* starter, Routine routine, std::initializer_list<RoutineBinding> alsoBoundTo = {});
    void Stop(const RoutineHandle& routine);
    // Every routine this component started, nested ones included.
    void StopAll(const Component* starter);
    // Resumes every routine whose wait is over; drops those with a binding gone or a parent ended.
    void Step();
    void Clear();
    size_t Count() const;
    // How many routines the last Step resumed.
    size_t ResumedInLastStep() const { return resumedInLastStep; }
    // Real seconds until the earliest wait of a live routine ends: 0 for one waiting a frame, none when
    // every routine waits on another routine (or on game time that stands still) or there are none.
    std::optional<double> SecondsToNextDue() const;

    // For the awaiters: the clock and the frame now.
    const Clock& GetClock() const { return clock; }
    RoutineHandle StartNested(size_t parentEntry, Routine routine);

private:
    struct Entry {
        Routine::HandleType handle;
        const Component* starter = nullptr;
        std::vector<std::weak_ptr<LifeToken>> boundTo;  // the starter's token first
        std::shared_ptr<RoutineState> parent;            // a nested routine's: it ends with it
        bool stopped = false;
        bool Unbound() const;
    };

    bool IsDue(const Entry& entry) const;
    RoutineHandle StartWith(Entry entry, Routine routine);
    void MarkStopped(Entry& entry);
    void Resume(size_t index);
    void Compact();

    const Clock& clock;
    std::vector<Entry> entries;
    int depth = 0;
    size_t resumedInLastStep = 0;
};

}  // namespace platform

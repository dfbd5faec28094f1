#pragma once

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

    // Runs the routine up to its first wait and keeps it if it has more to do.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over; drops those whose component is gone.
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
        const Component* owner = nullptr;
        std::weak_ptr<LifeToken> ownerToken;
        bool stopped = false;
    };

    bool IsDue(const Entry& entry) const;
    RoutineHandle StartWith(const Component* owner, std::weak_ptr<LifeToken> token, Routine routine);
    void Resume(size_t index);
    void Compact();

    const Clock& clock;
    std::vector<Entry> entries;
    int depth = 0;
    size_t resumedInLastStep = 0;
};

}  // namespace platform

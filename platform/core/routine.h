#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/core/coroutine.h"
#include "platform/core/handle.h"

namespace platform {

class RoutineScheduler;

// What a suspended routine waits for before its next step.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Routine };

// Shared between a running routine and those who hold its handle.
struct RoutineState {
    bool finished = false;
};

// A timed routine: a C++20 coroutine started on a component with StartCoroutine.
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
// Whom it belongs to: the component that starts it, and also the component it runs on, when it is
// that component's member routine (or takes a component as its first parameter). It ends as soon as
// either is destroyed, so `other->StartCoroutine(stars->GiveStar(3))` never writes into gone stars.
class Routine {
public:
    struct promise_type {
        promise_type() = default;
        // Called with the object a member routine runs on (or the first parameter).
        template <typename Self, typename... Args>
            requires requires(const Self& self) {
                { self.Token() } -> std::convertible_to<std::weak_ptr<LifeToken>>;
            }
        explicit promise_type(const Self& self, const Args&...) : runsOn(self.Token()), runsOnSomething(true) {}

        WaitKind wait = WaitKind::None;
        double until = 0;
        int frame = 0;
        std::shared_ptr<RoutineState> waitingOn;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        RoutineScheduler* scheduler = nullptr;
        size_t entry = 0;  // index of this routine's scheduler entry, for starting nested routines
        std::weak_ptr<LifeToken> runsOn;
        bool runsOnSomething = false;
        bool RunsOnSomethingGone() const { return runsOnSomething && runsOn.expired(); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    HandleType Release() { return std::exchange(handle, {}); }

    // co_await on a routine runs it as a nested routine of the same component and waits for its end.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    HandleType handle;
};

// The handle StartCoroutine gives: stop it, ask whether it ended, or co_await its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const { return state && !state->finished; }
    const std::shared_ptr<RoutineState>& State() const { return state; }

    bool await_ready() const noexcept { return !IsRunning(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        h.promise().wait = WaitKind::Routine;
        h.promise().waitingOn = state;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled).
inline WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
// Waits this many seconds of real time (ignores the time scale).
inline WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealSeconds, seconds}; }
// Waits until the next frame.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }

struct Routine::Awaiter {
    Routine child;
    std::shared_ptr<RoutineState> childState;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> parent);
    void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), nullptr}; }

}  // namespace platform

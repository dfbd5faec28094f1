#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/core/coroutine.h"
#include "platform/core/handle.h"

namespace platform {

class RoutineScheduler;

// Something a routine writes into besides the component that starts it, named at its start.
class RoutineBinding {
public:
    template <typename T>
        requires requires(const T& thing) {
            { thing.Token() } -> std::convertible_to<std::weak_ptr<LifeToken>>;
        }
    RoutineBinding(const T* thing) : token(thing ? thing->Token() : std::weak_ptr<LifeToken>()) {}
    const std::weak_ptr<LifeToken>& Token() const { return token; }

private:
    std::weak_ptr<LifeToken> token;
};

// What a suspended routine waits for before its next step.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Routine };

// Shared between a running routine and those who hold its handle.
struct RoutineState {
    bool finished = false;
};

// A timed routine: a C++20 coroutine started with StartCoroutine.
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
//
// What a routine is bound to, and so what ends it, is said where it starts, and nothing else:
// - the component that starts it: `StartCoroutine(Blink())` runs until this component is destroyed,
//   its object is hidden, or it is stopped (StopCoroutine, StopAllCoroutines);
// - each thing named at the start (a component, a scene object, a plain object's Lifetime): it ends as
//   soon as any of them is destroyed. `StartCoroutine(stars->GiveStar(3), {stars})` never writes
//   into gone stars; `StartCoroutine(Fill(tiles), {tiles})` does the same for a free routine.
// Neither the object a member routine runs on nor anything a routine takes as a parameter is bound
// unless it is the starter or named: whatever a routine writes into after a wait must be one of them.
// A routine whose bindings are already gone (a null among them) does not start.
// A routine awaited with `co_await Inner()` runs nested: it has every binding of its parent and its
// starter, and it ends with its parent, however that ends.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        int frame = 0;
        std::shared_ptr<RoutineState> waitingOn;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        RoutineScheduler* scheduler = nullptr;
        size_t entry = 0;  // index of this routine's scheduler entry, for starting nested routines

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

    // co_await on a routine runs it nested (its parent's starter and bindings) and waits for its end.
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

// Timed routines as C++20 coroutines:
//
//     eng::Routine stick::WaitAndCanMinus() {
//         co_await eng::WaitSeconds{0.5f};
//         canMinus = true;
//     }
//     ...
//     startRoutine(WaitAndCanMinus());
//
// A routine runs at once up to its first wait, then is resumed by the scene between frames
// (after the updates) when its wait is over. WaitSeconds counts scaled frame time. A routine
// whose owner object is gone is dropped without being resumed.
#pragma once
#include <coroutine>
#include <functional>
#include <utility>

namespace eng {

struct WaitSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct NextFrame {};

struct Routine {
    struct promise_type {
        float waitLeft = 0;                // scaled seconds still to wait
        std::function<bool()> waitFor;     // resume when true
        bool waitFrame = false;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(WaitSeconds w) {
            waitLeft = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            waitFor = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            waitFrame = true;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle handle;
};

}  // namespace eng

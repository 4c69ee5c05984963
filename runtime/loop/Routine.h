#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Runtime
{

// What a suspended routine waits for; set by the awaitables below, read by the scheduler.
struct RoutineWait
{
    enum class Kind
    {
        NextFrame,
        ScaledSeconds,
        RealtimeSeconds,
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
};

// A routine: a C++20 coroutine that a component runs over several frames. Write it as a member
// function returning Routine and hand it to Component::StartRoutine, which runs it at once up to its
// first co_await and then resumes it in the frame's routine step when its wait is over:
//
//     Runtime::Routine Blink()
//     {
//         for (;;) { co_await Runtime::WaitForSeconds{0.5}; Toggle(); }
//     }
//
// A Routine that is never started is destroyed unrun.
class Routine
{
public:
    struct promise_type
    {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

namespace Detail
{

struct RoutineAwaitable
{
    RoutineWait wait;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().wait = wait; }
    void await_resume() const noexcept {}
};

} // namespace Detail

// Resume in the next frame's routine step.
struct NextFrame : Detail::RoutineAwaitable
{
    NextFrame() : RoutineAwaitable{{RoutineWait::Kind::NextFrame, 0.0}} {}
};

// Resume once this many seconds of scaled time have passed (never while the time scale is 0), and
// never in the frame that started the wait.
struct WaitForSeconds : Detail::RoutineAwaitable
{
    explicit WaitForSeconds(double seconds) : RoutineAwaitable{{RoutineWait::Kind::ScaledSeconds, seconds}} {}
};

// The same on unscaled time: it keeps counting whatever the time scale is.
struct WaitForSecondsRealtime : Detail::RoutineAwaitable
{
    explicit WaitForSecondsRealtime(double seconds)
        : RoutineAwaitable{{RoutineWait::Kind::RealtimeSeconds, seconds}}
    {
    }
};

} // namespace Runtime

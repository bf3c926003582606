#pragma once
// Routines: C++20 coroutines that a component starts and that wait for time,
// frames or conditions. The world resumes them once a frame, after Update.
#include <coroutine>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, Frames, Condition };
  Kind kind = Kind::None;
  double until = 0.0;  // time it may resume at, for the two seconds kinds
  long frame = 0;      // first frame it may resume in
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a routine this one awaits
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  // Runs until the next wait that is not yet satisfied (or the end).
  void Step();
  // Awaiting a routine runs it to completion inside the awaiting one.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// co_await WaitSeconds(0.5): resumes once 0.5 scaled seconds have passed, in a later frame.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// co_await WaitRealSeconds(1): like WaitSeconds but ignores the time scale.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes in the first later frame where the condition holds. Name it before awaiting:
//   const WaitUntil ready{[&] { return done; }};
//   co_await ready;
// GCC 12 can destroy a co_await operand that is a temporary with a non-trivial member
// twice; a named awaiter is destroyed once. The condition moves into the routine.
struct WaitUntil {
  mutable std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// Runs the routines side by side, each starting at once, and finishes in the frame the
// last of them does. Name it before awaiting, like every awaited routine.
Routine WhenAll(std::vector<Routine> routines);

}  // namespace engine

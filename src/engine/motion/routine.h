#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/object.h"

class RoutineJob;

// The return type of a function that waits between its steps. It runs once it is given to StartRoutine or
// awaited by another routine. Take parameters by value, and never make a capturing lambda a routine:
// references and captures are gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
  };
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineJob* job = nullptr;
    Frame caller;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend class RoutineJob;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// What a routine can `co_await`, besides another routine.
class RoutineWait {
 public:
  RoutineWait(float seconds, bool unscaled, std::function<bool()> condition = nullptr)
      : seconds_(seconds), unscaled_(unscaled), condition_(std::move(condition)) {}

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  friend class RoutineJob;

  double seconds_;
  bool unscaled_;
  std::function<bool()> condition_;
};

[[nodiscard]] RoutineWait Seconds(float seconds);
[[nodiscard]] RoutineWait UnscaledSeconds(float seconds);
[[nodiscard]] RoutineWait NextFrame();

// Does not wait when the condition already holds.
template <class Condition>
[[nodiscard]] RoutineWait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "Capture with [&] or [this]: GCC 12 destroys by-value captures twice inside a co_await");
  return {0, /*unscaled=*/true, condition};
}

// A handle that may be kept, copied or dropped; it does nothing once its routine is over.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineJob& job);

  void Stop() const;  // a routine that stops itself runs on to its next wait
  bool IsActive() const;

 private:
  Ref<RoutineJob> job_;
};

// Runs the routine up to its first wait before returning.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

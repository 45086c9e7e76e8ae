#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class Wait;

// A coroutine that Component::StartRoutine resumes frame by frame. It may co_await
//   NextFrame(), Seconds(1.5f), Until([&] { return ready; }), Finished(operation),
// or another Routine, which then runs in its place. Take parameters by value, and never write one
// as a capturing lambda: neither references nor captures outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    const Wait* wait = nullptr;
    Routine* inner = nullptr;
    std::exception_ptr error;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs to the next wait, unless the current one still holds. True once the routine has ended.
  // `stopped` may turn true meanwhile; nothing more is resumed then.
  bool Advance(const bool& stopped);

  bool await_ready() const { return false; }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Every wait lasts at least until the next frame.
class Wait {
 public:
  virtual bool IsOver() const = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame routine) const { routine.promise().wait = this; }
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class NextFrame final : public Wait {
 public:
  bool IsOver() const override { return true; }
};

// In engine time.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds);
  bool IsOver() const override;

 private:
  double due_;
};

template <class Condition>
class Until final : public Wait {
  // GCC 12 destroys a lambda's captures twice when it is written inside a co_await.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

 public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool IsOver() const override { return condition_(); }

 private:
  Condition condition_;
};

// Work that the engine finishes in a later frame.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool is_done() const = 0;
};

// The routine must keep the operation alive while it waits.
class Finished final : public Wait {
 public:
  explicit Finished(const AsyncOperation& operation) : operation_(operation) {}
  bool IsOver() const override { return operation_.is_done(); }

 private:
  const AsyncOperation& operation_;
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/sequence/AsyncOperation.h"

namespace engine {

class Component;
struct SequenceState;

// What a suspended sequence waits for before the sequencer resumes it.
struct SequenceWait {
  enum class Kind {
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    Condition,
    Operation,
    Sequence
  };
  Kind kind = Kind::None;
  int64_t afterFrame = 0;
  double until = 0;
  std::function<bool()> condition;
  AsyncOperation operation;
  std::shared_ptr<SequenceState> child;
};

// A timed sequence: a coroutine that belongs to a component and is resumed by the engine on
// later frames. Write it as a member function returning Sequence and use co_await on the waits
// below; start it with Behaviour::StartSequence.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    std::shared_ptr<SequenceState> state;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a sequence inside another runs it as a child and waits until it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The running state the sequencer keeps for each sequence.
struct SequenceState {
  Sequence::Handle handle;
  Ref<Component> owner;
  SequenceWait wait;
  bool finished = false;
  bool stopped = false;
  bool resuming = false;
};

// Returned by StartSequence; tells whether the sequence still runs and stops it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
  bool running() const;
  explicit operator bool() const { return running(); }
  const std::weak_ptr<SequenceState>& state() const { return state_; }

 private:
  std::weak_ptr<SequenceState> state_;
};

// --- Waits -------------------------------------------------------------------------------------

struct SequenceAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle);
  void await_resume() const noexcept {}
};

// The next frame.
SequenceAwaiter NextFrame();
// `seconds` of game time (stops while the time scale is 0).
SequenceAwaiter WaitSeconds(double seconds);
// `seconds` of real time, whatever the time scale.
SequenceAwaiter WaitRealSeconds(double seconds);
// The end of this frame, after everything has been drawn.
SequenceAwaiter EndOfFrame();
// The first frame on which `condition` holds, checked once a frame.
SequenceAwaiter WaitUntil(std::function<bool()> condition);
SequenceAwaiter WaitWhile(std::function<bool()> condition);
// Until the operation is done.
SequenceAwaiter WaitFor(const AsyncOperation& operation);
inline SequenceAwaiter operator co_await(const AsyncOperation& operation) {
  return WaitFor(operation);
}
// Until another running sequence ends.
SequenceAwaiter WaitFor(const SequenceHandle& sequence);

}  // namespace engine

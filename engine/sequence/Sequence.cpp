/*
 * Connects co_await to the Sequencer: each wait function fills in a SequenceWait, and suspending
 * moves it into the state of the waiting sequence. The Sequencer then polls that state to decide
 * when to resume.
 */
#include "engine/sequence/Sequence.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/sequence/Sequencer.h"

namespace engine {

// Returning false continues the parent without suspending it, which happens when its owner is gone
// or no running child came back. Moving the child out leaves the awaited object with no coroutine
// frame to destroy.
bool Sequence::await_suspend(Handle parent) {
  std::shared_ptr<SequenceState> state = parent.promise().state;
  Component* owner = state ? state->owner.get() : nullptr;
  if (!owner) return false;
  auto child = owner->world().Service<Sequencer>().StartChild(*state, std::move(*this));
  if (!child) return false;  // finished at once: go straight on
  state->wait.kind = SequenceWait::Kind::Sequence;
  state->wait.child = std::move(child);
  return true;
}

bool SequenceHandle::running() const {
  auto state = state_.lock();
  return state && !state->finished;
}

void SequenceAwaiter::await_suspend(Sequence::Handle handle) {
  // Resume clears the wait before running the coroutine and arms it afterwards, so it must be
  // stored here, in between.
  if (auto& state = handle.promise().state) state->wait = std::move(wait);
}

namespace {

SequenceAwaiter Awaiting(SequenceWait::Kind kind, double seconds = 0) {
  SequenceAwaiter awaiter;
  awaiter.wait.kind = kind;
  awaiter.wait.until = seconds;  // made absolute when the sequence suspends
  return awaiter;
}

}  // namespace

SequenceAwaiter NextFrame() {
  return Awaiting(SequenceWait::Kind::NextFrame);
}

SequenceAwaiter WaitSeconds(double seconds) {
  return Awaiting(SequenceWait::Kind::GameSeconds, seconds);
}

SequenceAwaiter WaitRealSeconds(double seconds) {
  return Awaiting(SequenceWait::Kind::RealSeconds, seconds);
}

SequenceAwaiter EndOfFrame() {
  return Awaiting(SequenceWait::Kind::EndOfFrame);
}

SequenceAwaiter WaitUntil(std::function<bool()> condition) {
  SequenceAwaiter awaiter = Awaiting(SequenceWait::Kind::Condition);
  awaiter.wait.condition = std::move(condition);
  return awaiter;
}

SequenceAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

SequenceAwaiter WaitFor(const AsyncOperation& operation) {
  SequenceAwaiter awaiter = Awaiting(SequenceWait::Kind::Operation);
  awaiter.wait.operation = operation;
  return awaiter;
}

SequenceAwaiter WaitFor(const SequenceHandle& sequence) {
  SequenceAwaiter awaiter = Awaiting(SequenceWait::Kind::Sequence);
  // An ended or empty handle gives a null child, which Ready treats as finished. Otherwise the
  // shared pointer keeps the state readable after the Sequencer drops it.
  awaiter.wait.child = sequence.state().lock();
  return awaiter;
}

}  // namespace engine

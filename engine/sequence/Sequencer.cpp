/*
 * Drives coroutines and delayed calls from the world's frame hooks. Launch takes over a coroutine,
 * runs it to its first wait and keeps its state in running_; Resume then runs it on, Arm fixes
 * what it waits for, and ResumeReady polls that through Ready on later passes. Finish is the one
 * place that destroys a coroutine, whether it ended, threw or was stopped. Entries of running_ and
 * scheduled_ are only marked when they end and are erased after a pass, so user code may start,
 * stop or cancel work while a pass runs.
 */
#include "engine/sequence/Sequencer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Sequencer& Sequencer::Install(World& world) {
  if (Sequencer* existing = world.FindService<Sequencer>()) return *existing;
  auto sequencer = std::make_shared<Sequencer>(world);
  Sequencer& result = *sequencer;
  world.SetService(sequencer);
  // Sequences resume before scheduled calls within the phase. The hooks and the observer hold a
  // plain reference, so the sequencer must live as long as the world can call them.
  world.AddPhaseHook(FramePhase::Sequences, [&result] {
    result.ResumeReady(false);
    result.RunScheduledCalls();
  });
  world.AddPhaseHook(FramePhase::EndOfFrame, [&result] { result.ResumeReady(true); });
  world.AddStopObserver([&result](Component& component) {
    result.StopAll(component);
    result.CancelAll(component);
  });
  return result;
}

Sequencer::~Sequencer() {
  // A coroutine handle does not free its frame by itself, and each promise keeps its own state
  // alive, so both would leak without Finish.
  for (const auto& state : running_) Finish(*state);
}

SequenceHandle Sequencer::Start(Component& owner, Sequence sequence) {
  return SequenceHandle(Launch(owner, std::move(sequence)));
}

std::shared_ptr<SequenceState> Sequencer::Launch(Component& owner, Sequence sequence) {
  // On refusal the sequence parameter still owns the coroutine and destroys it on return, before
  // any of its body has run.
  if (!owner.isActiveAndEnabled()) {
    Log::Error("A sequence of " + owner.typeName() + " on '" + owner.object().Path() +
               "' cannot start: the component is not active");
    return nullptr;
  }
  auto state = std::make_shared<SequenceState>();
  state->handle = sequence.Release();
  state->owner = &owner;
  // The promise now shares ownership of the state, which in turn holds the handle. Finish has to
  // break this tie, or the state is never freed.
  state->handle.promise().state = state;
  running_.push_back(state);
  Resume(*state);
  // Null means either that the start was refused or that the sequence ended before its first wait.
  return state->finished ? nullptr : state;
}

std::shared_ptr<SequenceState> Sequencer::StartChild(SequenceState& parent, Sequence sequence) {
  // The child belongs to the parent's component, so disabling that component stops both.
  Component* owner = parent.owner.get();
  if (!owner) return nullptr;
  return Launch(*owner, std::move(sequence));
}

void Sequencer::Resume(SequenceState& state) {
  state.resuming = true;
  // Cleared first, so the wait found after resuming is the one set by the new suspension. If none
  // was set, the kind is None and the sequence goes on next frame.
  state.wait = {};
  state.handle.resume();
  state.resuming = false;
  // The promise stored the exception, so it is read before Finish destroys the promise. Logging it
  // here lets the remaining sequences of the pass go on.
  if (auto error = state.handle.promise().error) {
    Component* owner = state.owner.get();
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error("A sequence of " + (owner ? owner->typeName() : std::string("?")) +
                 " threw: " + e.what());
    } catch (...) {
      Log::Error("A sequence of " + (owner ? owner->typeName() : std::string("?")) +
                 " threw an exception");
    }
    state.stopped = true;
  }
  // A stop requested while the coroutine was running could only be noted in stopped; it is carried
  // out here, now that the coroutine is suspended.
  if (state.stopped || state.handle.done()) {
    Finish(state);
    return;
  }
  Arm(state);
}

void Sequencer::Arm(SequenceState& state) {
  const Clock& clock = world_.clock();
  // Ready needs a later frame than this, so a wait of zero seconds still skips to the next frame.
  // The durations become absolute times: 2 seconds armed at game time 10.5 end at 12.5.
  state.wait.afterFrame = clock.frameCount();
  if (state.wait.kind == SequenceWait::Kind::GameSeconds) state.wait.until += clock.time();
  if (state.wait.kind == SequenceWait::Kind::RealSeconds) state.wait.until += clock.unscaledTime();
}

bool Sequencer::Ready(const SequenceState& state, bool endOfFrame) const {
  using Kind = SequenceWait::Kind;
  const SequenceWait& wait = state.wait;
  const Clock& clock = world_.clock();
  // The end-of-frame pass ignores afterFrame, so a sequence that starts this wait during the
  // update resumes in the same frame.
  if (endOfFrame) return wait.kind == Kind::EndOfFrame;
  if (wait.kind == Kind::EndOfFrame || clock.frameCount() <= wait.afterFrame) return false;
  switch (wait.kind) {
    case Kind::None:
    case Kind::NextFrame:
      return true;
    case Kind::GameSeconds:
      return clock.time() >= wait.until;
    case Kind::RealSeconds:
      return clock.unscaledTime() >= wait.until;
    case Kind::Condition:
      return wait.condition();
    case Kind::Operation:
      return wait.operation.isDone();
    case Kind::Sequence:
      // A null child was refused or ended at once, so there is nothing left to wait for.
      return !wait.child || wait.child->finished;
    case Kind::EndOfFrame:
      return false;
  }
  return false;
}

void Sequencer::ResumeReady(bool endOfFrame) {
  // The copy keeps the states alive and the loop valid while resumed sequences launch others into
  // running_.
  const auto snapshot = running_;
  for (const auto& state : snapshot) {
    if (state->finished) continue;
    Component* owner = state->owner.get();
    if (!owner || !owner->isActiveAndEnabled()) {
      Finish(*state);
      continue;
    }
    // Stays false if the condition throws, so the sequence is not resumed on a failed check.
    bool ready = false;
    world_.Guard(owner, "a sequence's wait condition", [&] { ready = Ready(*state, endOfFrame); });
    if (ready) Resume(*state);
  }
  std::erase_if(running_, [](const auto& state) { return state->finished; });
}

void Sequencer::Finish(SequenceState& state) {
  if (state.finished) return;
  // Destroying a coroutine that is not suspended is undefined behaviour, which matters when a
  // sequence stops itself or disables its own component.
  if (state.resuming) {
    state.stopped = true;  // destroyed once it suspends
    return;
  }
  // Set before the destroy, since destructors of the coroutine's locals may call back into Stop;
  // the nested Finish then returns at once.
  state.finished = true;
  state.wait = {};
  if (state.handle) {
    state.handle.promise().state.reset();
    state.handle.destroy();
    state.handle = {};
  }
}

void Sequencer::Stop(const SequenceHandle& sequence) {
  if (auto state = sequence.state().lock()) Finish(*state);
}

void Sequencer::StopAll(const Component& owner) {
  // Iterates over a copy because those destructors could also start sequences and so change
  // running_.
  for (const auto& state : std::vector(running_)) {
    if (state->owner.address() == &owner) Finish(*state);
  }
}

int Sequencer::runningCount(const Component& owner) const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), [&](const auto& s) {
    return !s->finished && s->owner.address() == &owner;
  }));
}

// --- Scheduled calls ---------------------------------------------------------------------------

void Sequencer::Schedule(Component& owner, std::string name, double delay, double repeatRate,
                         std::function<void()> call) {
  if (!owner.isActiveAndEnabled()) {
    Log::Error("A call \"" + name + "\" of " + owner.typeName() + " on '" + owner.object().Path() +
               "' cannot be scheduled: the component is not active");
    return;
  }
  scheduled_.push_back(ScheduledCall{&owner, std::move(name), world_.clock().time() + delay,
                                     repeatRate, std::move(call)});
}

void Sequencer::Cancel(const Component& owner, std::string_view name) {
  for (ScheduledCall& entry : scheduled_) {
    // Marks every entry of that name rather than erasing, which keeps the indices of a running
    // RunScheduledCalls valid.
    if (entry.owner.address() == &owner && entry.name == name) entry.cancelled = true;
  }
}

void Sequencer::CancelAll(const Component& owner) {
  for (ScheduledCall& entry : scheduled_) {
    if (entry.owner.address() == &owner) entry.cancelled = true;
  }
}

bool Sequencer::IsScheduled(const Component& owner, std::string_view name) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const ScheduledCall& entry) {
    return !entry.cancelled && entry.owner && entry.owner.address() == &owner && entry.name == name;
  });
}

void Sequencer::RunScheduledCalls() {
  const double now = world_.clock().time();
  // Calls scheduled while these run wait for the next frame.
  const size_t count = scheduled_.size();
  // Uses indices, not iterators, because a call may schedule another and make the vector
  // reallocate.
  for (size_t i = 0; i < count; ++i) {
    if (scheduled_[i].cancelled || scheduled_[i].due > now) continue;
    Component* owner = scheduled_[i].owner.get();
    if (!owner) {
      scheduled_[i].cancelled = true;
      continue;
    }
    // The entry is updated before its call runs. With due 1.0, rate 0.25 and now 1.6, due moves to
    // 1.75 and the call runs once. A single call is marked first, so it may schedule itself again
    // under the same name.
    if (scheduled_[i].rate > 0) {
      while (scheduled_[i].due <= now) scheduled_[i].due += scheduled_[i].rate;
    } else {
      scheduled_[i].cancelled = true;
    }
    // Copied out, as the entry may move in memory while the call runs.
    const std::function<void()> call = scheduled_[i].call;
    world_.Guard(owner, "scheduled call \"" + scheduled_[i].name + "\"", call);
  }
  std::erase_if(scheduled_, [](const ScheduledCall& entry) { return entry.cancelled; });
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {

class Component;
class World;

// Runs every timed sequence and scheduled call of a world. Both belong to a component and stop
// when it is disabled or destroyed. Sequences resume after the update (or at the end of the
// frame, for EndOfFrame); scheduled calls are due once their game time has passed and run at
// most once a frame: a repeating call whose rate is shorter than a frame runs once that frame
// and skips the occurrences it missed, so it never bursts.
class Sequencer {
 public:
  // Makes the world's sequencer and hooks it into the frame, or returns the one already there.
  static Sequencer& Install(World& world);
  explicit Sequencer(World& world) : world_(world) {}
  ~Sequencer();
  Sequencer(const Sequencer&) = delete;
  Sequencer& operator=(const Sequencer&) = delete;

  // Runs the sequence at once up to its first wait. A component that is not active and enabled
  // cannot start one (logged).
  SequenceHandle Start(Component& owner, Sequence sequence);
  void Stop(const SequenceHandle& sequence);
  void StopAll(const Component& owner);
  int runningCount(const Component& owner) const;

  void Schedule(Component& owner, std::string name, double delay, double repeatRate,
                std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsScheduled(const Component& owner, std::string_view name) const;

  // Starts a child sequence for `parent` (awaiting a Sequence inside a sequence).
  std::shared_ptr<SequenceState> StartChild(SequenceState& parent, Sequence sequence);

 private:
  struct ScheduledCall {
    Ref<Component> owner;
    std::string name;
    double due;
    double rate;
    std::function<void()> call;
    bool cancelled = false;
  };

  std::shared_ptr<SequenceState> Launch(Component& owner, Sequence sequence);
  void Resume(SequenceState& state);
  void Arm(SequenceState& state);
  bool Ready(const SequenceState& state, bool endOfFrame) const;
  void Finish(SequenceState& state);
  void ResumeReady(bool endOfFrame);
  void RunScheduledCalls();

  World& world_;
  std::vector<std::shared_ptr<SequenceState>> running_;
  std::vector<ScheduledCall> scheduled_;
};

}  // namespace engine

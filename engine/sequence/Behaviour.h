#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {

// A component that runs timed sequences and scheduled calls. Both stop when it is disabled or
// destroyed.
class Behaviour : public Component {
 public:
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& sequence);
  void StopAllSequences();

  // Calls the registered handler `method` of this component after `delay` seconds of game
  // time, or `call` when given; the name cancels it.
  void ScheduleCall(const std::string& method, double delay);
  void ScheduleCall(std::string name, double delay, std::function<void()> call);
  // The same, then again every `rate` seconds.
  void ScheduleRepeating(const std::string& method, double delay, double rate);
  void ScheduleRepeating(std::string name, double delay, double rate, std::function<void()> call);
  void CancelScheduled(std::string_view name);
  void CancelAllScheduled();
  bool IsScheduled(std::string_view name) const;

 private:
  std::function<void()> HandlerCall(const std::string& method);
};

}  // namespace engine

/*
 * Forwards a component's sequences and timed calls to the world's Sequencer service, passing the
 * component as owner so that its work can be stopped together. Calls by handler name become
 * closures in HandlerCall and then take the same path as calls given as functions.
 */
#include "engine/sequence/Behaviour.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/sequence/Sequencer.h"

namespace engine {

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
  return world().Service<Sequencer>().Start(*this, std::move(sequence));
}

void Behaviour::StopSequence(const SequenceHandle& sequence) {
  world().Service<Sequencer>().Stop(sequence);
}

void Behaviour::StopAllSequences() {
  world().Service<Sequencer>().StopAll(*this);
}

// An unregistered component type and an unknown handler name both log an error and give a null
// function, on which the callers schedule nothing.
std::function<void()> Behaviour::HandlerCall(const std::string& method) {
  const ComponentType* type = ComponentRegistry::Global().Find(*this);
  const HandlerInfo* handler = type ? type->FindHandler(method) : nullptr;
  if (!handler) {
    Log::Error("No handler " + typeName() + "." + method + " to schedule on '" + object().Path() +
               "'");
    return nullptr;
  }
  // The closure holds a bare this; the Sequencer checks the entry's owner before it makes the
  // call.
  return [this, handler] { handler->invoke(*this, Argument{}); };
}

void Behaviour::ScheduleCall(const std::string& method, double delay) {
  if (auto call = HandlerCall(method)) ScheduleCall(method, delay, std::move(call));
}

void Behaviour::ScheduleCall(std::string name, double delay, std::function<void()> call) {
  // The rate of 0 makes this a one-shot call.
  world().Service<Sequencer>().Schedule(*this, std::move(name), delay, 0, std::move(call));
}

void Behaviour::ScheduleRepeating(const std::string& method, double delay, double rate) {
  if (auto call = HandlerCall(method)) ScheduleRepeating(method, delay, rate, std::move(call));
}

void Behaviour::ScheduleRepeating(std::string name, double delay, double rate,
                                  std::function<void()> call) {
  world().Service<Sequencer>().Schedule(*this, std::move(name), delay, rate, std::move(call));
}

// Cancels every pending call of this component with that name, not just the first.
void Behaviour::CancelScheduled(std::string_view name) {
  world().Service<Sequencer>().Cancel(*this, name);
}

void Behaviour::CancelAllScheduled() {
  world().Service<Sequencer>().CancelAll(*this);
}

bool Behaviour::IsScheduled(std::string_view name) const {
  return world().Service<Sequencer>().IsScheduled(*this, name);
}

}  // namespace engine

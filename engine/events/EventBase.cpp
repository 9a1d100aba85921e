/*
 * Builds the single error line for a handler that threw, as in "Event Foo: a handler threw: bar";
 * an unnamed event gives just "Event".
 */
#include "engine/events/EventBase.h"

#include "engine/core/Log.h"

namespace engine {

void EventBase::ReportHandlerFailure(std::string_view what) const {
  std::string message = name_.empty() ? "Event" : "Event " + name_;
  message += ": a handler threw: ";
  message += what;
  Log::Error(message);
}

}  // namespace engine

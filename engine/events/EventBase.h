#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The part of every Event that does not depend on its arguments: its name and the report of a
// handler that threw.
class EventBase {
 public:
  const std::string& name() const { return name_; }

 protected:
  EventBase() = default;
  explicit EventBase(std::string name) : name_(std::move(name)) {}

  void ReportHandlerFailure(std::string_view what) const;

 private:
  std::string name_;
};

}  // namespace engine

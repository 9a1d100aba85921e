#pragma once

#include "engine/core/Callbacks.h"
#include "game/localization/LocalizedComponent.h"

namespace Varnox::Localization {

struct LocalizedEventsLocal {
  std::string key;
  engine::Callbacks<> events;
  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("events", events);
  }
};

// Calls the authored callbacks of the current language, in their authored order.
class LocalizedEvents : public LocalizedComponent<LocalizedEventsLocal> {
 public:
  using Local = LocalizedEventsLocal;

 protected:
  const char* label() const override { return "Localized Events"; }
  const char* noun() const override { return "events"; }
  void ApplyValue(const Local& local) override { local.events.Invoke(); }
};

}  // namespace Varnox::Localization

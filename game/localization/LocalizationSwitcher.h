#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Varnox::Localization {

// Lets a button switch the language: bind Switch("AR") to its click.
class LocalizationSwitcher : public engine::Component {
 public:
  void Switch(const std::string& local);
};

}  // namespace Varnox::Localization

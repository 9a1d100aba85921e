#pragma once

#include "engine/core/Component.h"

// Configures the problem reporting client with its defaults when first started, unless it
// already is.
class UserReportingConfigureOnly : public engine::Component {
 public:
  void OnStart() override;
};

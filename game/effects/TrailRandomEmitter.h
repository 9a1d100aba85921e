#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"

// Flickers the trail of its object: dashes and gaps of random length up to kLongest seconds.
class TrailRandomEmitter : public engine::Component {
 public:
  static constexpr float kLongest = 0.3f;

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::TrailRenderer> trail_;
  double duration_ = 0;
  double timestamp_ = 0;
};

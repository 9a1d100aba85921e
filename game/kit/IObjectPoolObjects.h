#pragma once

#include "engine/math/Vec3.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// A pooled object that puts itself back in its starting state when handed out again.
class IObjectPoolObjects {
 public:
  virtual ~IObjectPoolObjects() = default;
  virtual void ResetBeforeRespawn() = 0;
  virtual void ResetBeforeRespawn(const engine::Vec3& pos) = 0;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

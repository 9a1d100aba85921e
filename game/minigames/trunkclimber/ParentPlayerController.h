#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

class GameManager;
class PlayerController;

// Carries the runner along the trunk, and speeds it up a little every `updateValueScore`
// points up to `maxPlayerMovingSpeed`.
class ParentPlayerController : public engine::Behaviour {
 public:
  // Authored.
  float parentPlayerMovingSpeed = 8;
  float maxPlayerMovingSpeed = 14;
  int updateValueScore = 30;
  float movingSpeedAddedValue = 0.5f;
  engine::Ref<GameManager> gameManager;
  engine::Ref<PlayerController> playerController;

  engine::Vec3 movingDirection{1, 0, 0};
  // Speed-ups allowed; off for 2 s after each.
  bool check = true;

  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Sequence MovingParentPlayer();
  engine::Sequence WaitAndEnableCheck();
};

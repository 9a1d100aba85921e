#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/sequence/Behaviour.h"
#include "game/minigames/trunkclimber/GameState.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
}  // namespace engine

class GameManager;
class ParentPlayerController;

// The runner on the trunk: a tap turns the trunk a quarter, a branch just ahead stops it, a
// branch that swings into it or a fall behind the view kills it, and a letter it runs
// through is collected. It counts a point a second of running.
class PlayerController : public engine::Behaviour, public engine::CollisionListener {
 public:
  static inline engine::Event<> PlayerDie{"PlayerController.PlayerDie"};

  // Authored.
  engine::Ref<ParentPlayerController> parentPlayerController;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Animator> animator;
  // The animator's state played at death; its length sets the wait before the runner goes.
  std::string dieAnim = "Die";
  // The state played while running.
  std::string runAnim = "Run";
  engine::Ref<engine::AudioSource> trunkHitSound;
  engine::Ref<engine::AudioSource> trunkTurnSound;
  // The camera whose view the runner must stay in; the scene's main camera when empty.
  engine::Ref<engine::Camera> mainCam;

  bool isPlayerRunning = false;
  bool touchDisable = true;
  bool isRotatingTrunk = false;
  bool isBlockedByBranch = false;
  engine::Vec3 dirRotate{1, 0, 0};
  bool isPlayerRotated = false;
  float rotateAngle = 90;
  // All the trunk's turns so far, in degrees.
  float fixedAngle = 0;
  // Seconds of running, the score that drives the speed-ups.
  int score = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool dead() const { return dead_; }

 private:
  void GameManager_GameStateChanged(GameState state, GameState old);
  GameState State() const;
  void CheckBranchAhead();
  bool FellBehind() const;
  void Die();
  void HitBranch();
  void Collect(engine::Object& letter);
  engine::Sequence CountScore();
  engine::Sequence RotateTrunk(engine::Vec3 dir);
  engine::Sequence EnableDestroyTrunk();
  engine::Sequence MoveParentPlayer(float timeMove, engine::Vec3 endPos);
  engine::Sequence RotatePlayer();

  bool dead_ = false;
};

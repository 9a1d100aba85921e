#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class LineDrawer;

// The walker on the boy: switched on when a path is released, it walks him along the path's
// points and reports what he meets; it switches itself off when drawing may start again.
class LineFollower : public engine::Behaviour, public engine::CollisionListener {
 public:
  // Authored.
  engine::Ref<LineDrawer> lineDrawer;
  // Float "MoveSpeed" (1 walking, 0 standing) and trigger "Wave".
  engine::Ref<engine::Animator> charcterAnimator;
  engine::Ref<engine::Rigidbody> rg;
  engine::Ref<engine::ParticleSystem> collisionParticles;
  float speed = 2;
  // Degrees per second.
  float rotSpeed = 5;
  engine::Ref<engine::LineRenderer> lineToFollow;

  // Run time.
  bool move = false;
  std::vector<engine::Vec3> wayPoints;
  int currentPointIndex = 0;
  engine::Vec3 currrentPoint;
  engine::Vec3 nextPoint;
  engine::Quat nextRotation;
  engine::Vec3 startPos;
  engine::Quat startRot;
  // A crash is being dealt with: further contacts with cars are ignored until the boy is back.
  bool returning = false;

  void OnEnable() override;
  void OnUpdate() override;

  void PreParePoints();
  void MoveOnPath();
  void GetNextPoint();
  void RechedEndLine();
  void AllowToRedraw();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Sequence ArrivedEndLine(engine::Vec3 pos, engine::Quat rot);
  engine::Sequence ReturnAfterHit();
  void SetMoveSpeed(float value) const;
  void Stop();
  void FaceSegment();
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

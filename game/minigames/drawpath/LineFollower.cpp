/*
 * Walks the boy along the drawn line and reports what he meets. LineDrawer enables the component
 * to start a walk: OnEnable notes the starting place and copies the points, OnUpdate moves him
 * segment by segment, and triggers and collisions collect letters or end the walk. A walk that
 * leaves the game going ends with the line cleared and the component disabled, so that the next
 * path can enable it again.
 */
#include "game/minigames/drawpath/LineFollower.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/drawpath/BoyDrawPath_LevelManager.h"
#include "game/minigames/drawpath/BoyWalkCollectable.h"
#include "game/minigames/drawpath/LineDrawer.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// Nearer than this the boy has reached a point: a body physics nudged may never match it exactly.
constexpr float kArrived = 1e-3f;
constexpr double kReturnDelay = 1;
constexpr double kTurnTime = 1;

BoyDrawPath_LevelManager* Manager() {
  return BoyDrawPath_LevelManager::instance.get();
}

}  // namespace

void LineFollower::OnEnable() {
  // Noted at each walk, so a crash sends him back to where this path began, not to the start of
  // the level.
  startPos = transform().position();
  startRot = transform().rotation();
  PreParePoints();
  if (move) SetMoveSpeed(1);
}

void LineFollower::PreParePoints() {
  // A copy, so clearing the drawn line does not change the way he is walking.
  wayPoints = lineToFollow ? lineToFollow->positions : std::vector<engine::Vec3>{};
  if (wayPoints.size() < 2) {
    AllowToRedraw();
    return;
  }
  currentPointIndex = 0;
  currrentPoint = wayPoints[0];
  nextPoint = wayPoints[1];
  FaceSegment();
  move = true;
}

void LineFollower::FaceSegment() {
  const engine::Vec3 along = nextPoint - currrentPoint;
  // Two equal points give no direction; the boy then keeps the last one.
  if (along.SqrMagnitude() > 0) nextRotation = engine::Quat::LookRotation(along);
}

void LineFollower::OnUpdate() {
  if (move) MoveOnPath();
}

void LineFollower::MoveOnPath() {
  const float frame = static_cast<float>(world().clock().deltaTime());
  engine::Transform& boy = transform();
  // Neither step overshoots: at speed 3 and 0.02 seconds a frame he covers 0.06, so a segment of
  // 0.1 takes a second frame that covers just the last 0.04.
  boy.SetPositionAndRotation(
      engine::Vec3::MoveTowards(boy.position(), nextPoint, speed * frame),
      engine::Quat::RotateTowards(boy.rotation(), nextRotation, rotSpeed * frame));
  if ((boy.position() - nextPoint).Magnitude() < kArrived) GetNextPoint();
}

void LineFollower::GetNextPoint() {
  ++currentPointIndex;
  // With 3 points the first call moves on to the segment from point 1 to point 2; the second finds
  // no point 3 and ends the walk.
  if (currentPointIndex + 1 >= static_cast<int>(wayPoints.size())) {
    RechedEndLine();
    return;
  }
  currrentPoint = wayPoints[static_cast<size_t>(currentPointIndex)];
  nextPoint = wayPoints[static_cast<size_t>(currentPointIndex) + 1];
  FaceSegment();
}

// The end of the drawn line, not the level's: nothing is scored, and the child may draw again.
void LineFollower::RechedEndLine() {
  if (!move) return;
  move = false;
  SetMoveSpeed(0);
  AllowToRedraw();
}

void LineFollower::AllowToRedraw() {
  if (lineDrawer) lineDrawer->AllowToReDraw();
  // OnEnable runs when the component goes from off to on, so leaving it on would keep the next
  // path from starting.
  SetEnabled(false);
  SetMoveSpeed(0);
}

void LineFollower::Stop() {
  move = false;
  // Otherwise the speed physics has given the body would carry him on.
  if (rg) rg->SetVelocity(engine::Vec3::Zero());
  SetMoveSpeed(0);
}

void LineFollower::SetMoveSpeed(float value) const {
  if (charcterAnimator) charcterAnimator->SetFloat("MoveSpeed", value);
}

void LineFollower::OnTriggerEnter(engine::Collider& other) {
  engine::Object& met = other.object();
  BoyDrawPath_LevelManager* manager = Manager();
  if (met.CompareTag("end")) {
    Stop();
    if (charcterAnimator) charcterAnimator->SetTrigger("Wave");
    if (manager) {
      // May complete the level and turn isPlaying off, so the choice below between a new path and
      // the final turn must come after it.
      manager->OnLevelAction(true);
      manager->CollectParticles(met.transform().position());
    }
    // An arrival that does not end the game must leave the child something to do.
    if (manager && manager->isPlaying) {
      AllowToRedraw();
    } else {
      StartSequence(ArrivedEndLine(met.transform().position(), met.transform().rotation()));
    }
  } else if (met.CompareTag("collect")) {
    // Off at once, since the letter takes a second to shrink and must not be collected again
    // meanwhile.
    other.SetEnabled(false);
    if (auto* letter = met.GetComponent<BoyWalkCollectable>()) letter->CollectEffect();
    if (manager) {
      manager->OnLetterCollected(met.name());
      manager->CollectParticles(met.transform().position());
    }
  }
}

void LineFollower::OnCollisionEnter(const engine::Collision& collision) {
  // The returning flag keeps a crash to one heart: further contacts before he is put back are
  // ignored.
  if (returning || !collision.collider->object().CompareTag("bad")) return;
  move = false;
  if (collisionParticles) {
    if (!collision.contacts.empty())
      collisionParticles->transform().SetPosition(collision.contacts.front().point);
    collisionParticles->Play();
  }
  SetMoveSpeed(0);
  returning = true;
  StartSequence(ReturnAfterHit());
}

// Each frame turns from the current rotation by the fraction t, so the gap closes faster than
// evenly: frames of 0.4 seconds take 90 degrees to 54, then 10.8, then 0, with t held to 1. The
// time can serve as the fraction because kTurnTime is 1.
engine::Sequence LineFollower::ArrivedEndLine(engine::Vec3, engine::Quat rot) {
  for (double t = 0; t < kTurnTime;) {
    t += world().clock().deltaTime();
    transform().SetRotation(
        engine::Quat::Slerp(transform().rotation(), rot, static_cast<float>(std::min(t, 1.0))));
    co_await engine::NextFrame();
  }
}

engine::Sequence LineFollower::ReturnAfterHit() {
  // The heart goes at once; the boy is put back only after the delay.
  if (BoyDrawPath_LevelManager* manager = Manager()) manager->OnLevelAction(false);
  co_await engine::WaitSeconds(kReturnDelay);
  // Speed left from the crash would push him away from the start again.
  if (rg) rg->SetVelocity(engine::Vec3::Zero());
  transform().SetPositionAndRotation(startPos, startRot);
  if (lineDrawer) lineDrawer->AllowToReDraw();
  returning = false;
  SetEnabled(false);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

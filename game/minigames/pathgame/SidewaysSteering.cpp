/*
 * Turns a held pointer into a sideways move and deals with the letters the player touches. OnStart
 * fixes the camera depth at which OnUpdate places the finger in the world; each update then eases
 * the object's local y towards the finger's clamped local x.
 */
#include "game/minigames/pathgame/SidewaysSteering.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "game/kit/MyObjectPool.h"
#include "game/minigames/pathgame/PathLetterGame.h"

namespace com::Orblin::Verdanta::MiniGames {
namespace {
constexpr int kLetterEffectPool = 2;
}  // namespace

void SidewaysSteering::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
  // Measured once, so castDistance stays 0 unless the camera and the steered object are both there
  // at start.
  if (mainCamera && targetomove)
    castDistance = (mainCamera->transform().position() - targetomove->position()).Magnitude();
}

void SidewaysSteering::OnUpdate() {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !input->pointerHeld() || !mainCamera || !targetomove) return;
  const engine::Vec3 finger =
      mainCamera->ScreenToWorldPoint(input->pointerPosition(), castDistance);
  newPos = targetomove->InverseTransformPoint(finger);
  // With the default limits a finger at local x 4 gives a target of 2.5, and one at 1 stays 1.
  const float target = engine::math::Clamp(newPos.x, ClamedDistance.x, ClamedDistance.y);
  engine::Vec3 local = targetomove->localPosition();
  // refVelocity carries the speed from frame to frame and must persist between calls; the infinite
  // limit leaves that speed uncapped.
  local.y = engine::math::SmoothDamp(local.y, target, refVelocity, smoothTime,
                                     std::numeric_limits<float>::infinity(),
                                     static_cast<float>(world().clock().deltaTime()));
  targetomove->SetLocalPosition(local);
}

void SidewaysSteering::CollidedWithLetter(engine::Collider& other) {
  engine::Object& letter = other.object();
  if (levelManager) {
    levelManager->playGoodparticle();
    levelManager->LeterCollected(letter.name());
  }
  if (Tovik::MyObjectPool* effects = Tovik::MyObjectPool::instance.get())
    effects->SpawnParticleFromPool(kLetterEffectPool, letter.transform().position());
  // Last, because the name and position above are read from the letter.
  world().Destroy(letter);
}

}  // namespace com::Orblin::Verdanta::MiniGames

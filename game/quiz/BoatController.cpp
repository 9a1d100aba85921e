/*
 * Moves the quiz boat and announces the gates it aims at or enters. OnLateUpdate turns the held
 * finger into speed and sideways steering, and OnUpdate uses that speed for the turbine, the
 * effects and the motor volume. Both run only while the boat is active and not paused.
 * OnFixedUpdate casts the scanner ray under its own flag, scannerActive. Gates are reported
 * through static events, so listeners need no reference to the boat.
 */
#include "game/quiz/BoatController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gesture/GestureSystem.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameController.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuizManager.h"

namespace com::Orblin::Verdanta::Quiz {
namespace {

using Core::GameController;

void ShowBoatPart(const engine::Ref<engine::Object>& part, bool show) {
  if (engine::Object* object = part.get()) object->SetActive(show);
}

// The tag is tested on the collider's own object, while the GateController may sit on a parent.
// The result is null for an untagged collider and also for a tagged one without a gate above it.
GateController* GateOf(engine::Collider& collider) {
  if (!collider.object().CompareTag(QuizManager::Tags_TriggerGate)) return nullptr;
  return collider.object().GetComponentInParent<GateController>();
}

}  // namespace

void BoatController::OnStart() {
  disabled = false;
  Activate(false);
}

void BoatController::OnEnable() {
  GameController::OnGamePause.Add(this, &BoatController::GameController_OnGamePause);
}

// The event is static and outlives this boat, so each Add needs its matching Remove.
void BoatController::OnDisable() {
  GameController::OnGamePause.Remove(this, &BoatController::GameController_OnGamePause);
}

void BoatController::Activate(bool activate) {
  active = activate;
  ShowBoatPart(hintDrag, activate);
  ShowBoatPart(hintSpeed, activate);
  ShowEffects(activate);
  SetMotorVolume(activate);
}

void BoatController::GameController_OnGamePause(bool pause) {
  disabled = pause;
  ShowEffects(active && !disabled);
  SetMotorVolume(active && !disabled);
}

void BoatController::OnUpdate() {
  if (!active || disabled) return;
  const float dt = static_cast<float>(world().clock().deltaTime());
  if (tranTurbine) tranTurbine->Rotate({speed * speedTurbine * dt, 0, 0});
  ShowEffects(speed > 0);
  SetMotorVolume(speed > 0);
}

void BoatController::OnLateUpdate() {
  if (!active || disabled) return;
  const float dt = static_cast<float>(world().clock().deltaTime());
  const std::vector<engine::Finger> fingers = engine::GestureSystem::Install(world()).Fingers(Use);
  const bool fingerDown = !fingers.empty();

  const float pull = fingerDown ? 0.5f : -0.5f;
  // A held finger adds half of speedMax per second and a lifted one takes the same away: with
  // speedMax 1 and dt 0.1 the step is 0.05, so full speed takes two seconds. The speed of the last
  // frame still contains its boost; clamping to speedMax before adding the current boost keeps
  // boosts from piling up.
  const float base = std::clamp(speed + dt * speedMax * pull, 0.0f, speedMax);
  speed = base + speedBoost;
  ShowBoatPart(hintSpeed, speed <= 0);

  engine::Transform& boat = transform();
  const engine::Vec3 start = boat.localPosition();
  // The full steering step is applied first, just to learn it as a local offset. The damper then
  // decides how much of it counts this frame, and the boat is put back to start plus that share.
  boat.SetPosition(boat.position() + engine::Vec3{-SteeringDelta(fingers) * Sensitivity, 0, 0});
  const engine::Vec3 applied =
      damper_.Step(boat.localPosition() - start, dt, fingerDown, Dampening, Inertia);
  boat.SetLocalPosition(start + applied);

  engine::Vec3 position = boat.position() + engine::Vec3{0, 0, speed * dt};
  // The clamp comes after steering, so neither a fast swipe nor damped movement still owed can
  // carry the boat past edgeX on either side.
  position.x = std::clamp(position.x, -edgeX, edgeX);
  boat.SetPosition(position);

  if (hintDrag && hintDrag->activeSelf() && transStart &&
      std::abs(position.x - transStart->position().x) > 0.5f)
    hintDrag->SetActive(false);
}

void BoatController::OnFixedUpdate() {
  if (!scannerActive) return;
  const engine::Vec3 origin = transRay ? transRay->position() : transform().position();
  const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld::Install(world()).Raycast(
      origin, transform().forward(), ray, static_cast<uint32_t>(maskGates),
      engine::TriggerHits::Collide);
  // A miss sends null, which clears the highlight of the gates. A hit on something that is not a
  // gate sends nothing, so the last gate stays lit.
  if (!hit) {
    OnGateDetect.Invoke(nullptr);
  } else if (GateController* gate = GateOf(*hit->collider)) {
    OnGateDetect.Invoke(gate);
  }
}

void BoatController::OnTriggerEnter(engine::Collider& other) {
  GateController* gate = GateOf(other);
  if (!gate) return;
  OnGatePass.Invoke(gate);
  // Sent after the pass, so the gate just entered does not stay highlighted.
  OnGateDetect.Invoke(nullptr);
}

void BoatController::BoostSpeed() {
  if (particleSystemSpeedRays) particleSystemSpeedRays->simulationSpeed = speedRaysBoost;
  // An earlier boost is stopped first, so two tweens never write speedBoost together. With the
  // default values the boost climbs from 0 to 1.5 in 0.75 seconds and falls back to 0 in another
  // 0.75.
  boost_.Kill();
  speedBoost = 0;
  const float half = speedBoostDuration / 2;
  engine::TweenSystem& tweens = engine::TweenSystem::Install(world());
  auto read = [this] { return speedBoost; };
  auto write = [this](const float& value) { speedBoost = value; };
  engine::Tween& rise = tweens.To<float>(read, write, speedMax * speedBoostFactor, half);
  engine::Tween& fall = tweens.To<float>(read, write, 0.0f, half);
  engine::Ref<engine::ParticleSystem> rays = particleSystemSpeedRays;
  const float normal = speedRaysNormal;
  engine::TweenSequence& boost = tweens.CreateSequence();
  boost.Append(rise).Append(fall).AppendCallback([rays, normal] {
    if (rays) rays->simulationSpeed = normal;
  });
  boost.SetLink(*this);
  boost_ = boost;
}

void BoatController::ActivateScanner(bool activate) {
  scannerActive = activate;
}

void BoatController::ShowEffects(bool show) {
  if (particleSystemSpeedRays) particleSystemSpeedRays->object().SetActive(show);
  ShowBoatPart(particleSystemTrail, show);
  ShowBoatPart(particleSystemFans, show);
}

void BoatController::SetMotorVolume(bool audible) {
  if (auto* audio = world().FindService<engine::AudioSystem>())
    audio->SetVolumeDb(SFXBoatMotor, audible ? 0.0f : engine::AudioSystem::kSilentDb);
}

// Measured on the plane through the boat, so a finger's sideways move steers alike all along
// the course.
float BoatController::SteeringDelta(const std::vector<engine::Finger>& fingers) const {
  const engine::Camera* camera = engine::Camera::Main(world());
  if (fingers.empty() || !camera) return 0;
  // A copy is shifted, because adding the boat's z to the member itself would build up from frame
  // to frame.
  engine::ScreenDepth depth = ScreenDepth;
  depth.planeZ += transform().position().z;
  return depth
      .WorldDelta(*camera, engine::GestureSystem::LastScreenCenter(fingers),
                  engine::GestureSystem::ScreenCenter(fingers))
      .x;
}

}  // namespace com::Orblin::Verdanta::Quiz

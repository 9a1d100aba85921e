#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/gesture/Finger.h"
#include "engine/gesture/GestureDamper.h"
#include "engine/gesture/ScreenDepth.h"
#include "engine/math/Vec3.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/physics3d/PhysicsQuery.h"
#include "engine/sequence/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::Quiz {

class GateController;

// The quiz boat: a held finger drives it forward, the finger's sideways movement steers it, and
// sailing through a gate's trigger reports that gate.
class BoatController : public engine::Behaviour, public engine::CollisionListener {
 public:
  static inline engine::Event<GateController*> OnGateDetect{"OnGateDetect"};
  static inline engine::Event<GateController*> OnGatePass{"OnGatePass"};

  // Layers the scanner ray can hit, one bit a layer.
  int maskGates = static_cast<int>(engine::kDefaultRaycastLayers);
  float speedMax = 1;
  float speedTurbine = 250;
  float speedBoostFactor = 1.5f;
  float speedBoostDuration = 1.5f;
  float edgeX = 1.2f;
  float speedRaysNormal = 0.5f;
  float speedRaysBoost = 2.5f;
  engine::Ref<engine::Transform> transRay;
  float ray = 2.5f;
  engine::Ref<engine::ParticleSystem> particleSystemSpeedRays;
  engine::Ref<engine::Object> particleSystemTrail;
  engine::Ref<engine::Object> particleSystemFans;
  engine::Ref<engine::Transform> transStart;
  engine::Ref<engine::Transform> tranTurbine;
  engine::Ref<engine::Object> hintDrag;
  engine::Ref<engine::Object> hintSpeed;
  // The mixer group of the motor sound; its volume is the exposed "musicVol" of the boat.
  std::string SFXBoatMotor = "BoatMotor";
  engine::FingerFilter Use;
  engine::ScreenDepth ScreenDepth;
  float Sensitivity = 1;
  float Dampening = -1;
  float Inertia = 0;

  bool active = false;
  bool disabled = false;
  bool scannerActive = false;
  float speed = 0;
  float speedBoost = 0;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Activate(bool active);
  virtual void BoostSpeed();
  void ActivateScanner(bool active);
  void GameController_OnGamePause(bool pause);

 private:
  void ShowEffects(bool show);
  void SetMotorVolume(bool audible);
  float SteeringDelta(const std::vector<engine::Finger>& fingers) const;

  // Holds the steering still owed (`remainingDelta`) between frames.
  engine::GestureDamper damper_;
  engine::TweenHandle boost_;
};

}  // namespace com::Orblin::Verdanta::Quiz

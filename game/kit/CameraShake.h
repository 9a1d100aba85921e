#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Camera;
}

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Shakes the scene camera with a random walk around where it stood, then puts it back.
class CameraShake : public engine::Behaviour {
 public:
  static inline engine::Ref<CameraShake> instance;

  float shakeTime = 0.5f;
  float shakeMagnetude = 0.05f;
  engine::Ref<engine::Camera> mainCamera;
  float endshakeTime = 0.5f;
  float endshakeMagnetude = 0.1f;
  engine::Vec3 cameraInitialPosition;

  void OnCreate() override;
  void OnStart() override;

  void ShakeIt();
  void WeakShake() { ShakeIt(); }
  void ShakeItDeath();
  void StartShaking();
  void StopShaking();
  void ShakeItIEnumerator();

  // One step each; scheduled by name.
  void StartCameraShaking();
  void StopCameraShaking();
  void StartEndCameraShaking();
  void StopEndCameraShaking();

  bool shaking() const { return shaking_; }

 private:
  // Remembers the rest position, unless a shake is already running: its position is the rest.
  void BeginShake();
  void Step(float magnitude);
  void EndShake(const char* repeatingStep);
  engine::Sequence TimedShake();

  bool shaking_ = false;
  engine::SequenceHandle timedShake_;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

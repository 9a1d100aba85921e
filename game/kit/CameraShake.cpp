/*
 * Jolts a camera by small random offsets and puts it back afterwards. Each way of starting calls
 * BeginShake for the rest position; then either a named repeating call runs Step, or the
 * TimedShake sequence steps once a frame. Both ways end by restoring that position and clearing
 * `shaking_`. StartShaking schedules no end of its own and needs StopShaking.
 */
#include "game/kit/CameraShake.h"

#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr double kStepRate = 0.005;
constexpr double kStopDelay = 0.1;
}  // namespace

void CameraShake::OnCreate() {
  if (!engine::ClaimSingleInstance(instance, *this)) return;
}

void CameraShake::OnStart() {
  if (!mainCamera) mainCamera = GetComponent<engine::Camera>();
}

void CameraShake::BeginShake() {
  if (!shaking_ && mainCamera) cameraInitialPosition = mainCamera->transform().position();
  shaking_ = true;
}

void CameraShake::ShakeIt() {
  BeginShake();
  ScheduleRepeating("StartCameraShaking", 0, kStepRate, [this] { StartCameraShaking(); });
  ScheduleCall("StopCameraShaking", shakeTime, [this] { StopCameraShaking(); });
}

void CameraShake::ShakeItDeath() {
  BeginShake();
  ScheduleRepeating("StartEndCameraShaking", 0, kStepRate, [this] { StartEndCameraShaking(); });
  ScheduleCall("StopEndCameraShaking", endshakeTime, [this] { StopEndCameraShaking(); });
}

void CameraShake::StartShaking() {
  BeginShake();
  ScheduleRepeating("StartCameraShaking", 0, kStepRate, [this] { StartCameraShaking(); });
}

void CameraShake::StopShaking() {
  ScheduleCall("StopCameraShaking", kStopDelay, [this] { StopCameraShaking(); });
}

void CameraShake::ShakeItIEnumerator() {
  BeginShake();
  // A second call replaces the running timed shake, so two sequences do not step the camera
  // together and the time starts again.
  StopSequence(timedShake_);
  timedShake_ = StartSequence(TimedShake());
}

void CameraShake::Step(float magnitude) {
  if (!mainCamera) return;
  engine::Random& random = engine::Random::Shared();
  // Maps a value between 0 and 1 to the range from -magnitude to magnitude: 0.75 with 0.05 gives
  // 0.025. The offset is added to the current position, so steps accumulate.
  const float x = random.Value() * 2 * magnitude - magnitude;
  const float y = random.Value() * 2 * magnitude - magnitude;
  engine::Transform& camera = mainCamera->transform();
  camera.SetPosition(camera.position() + engine::Vec3(x, y, 0));
}

void CameraShake::StartCameraShaking() {
  Step(shakeMagnetude);
}

void CameraShake::StartEndCameraShaking() {
  Step(endshakeMagnetude);
}

void CameraShake::EndShake(const char* repeatingStep) {
  // The name must equal the one given to ScheduleRepeating. The steps are cancelled before the
  // camera is put back, since a later step would move it off again.
  CancelScheduled(repeatingStep);
  if (mainCamera) mainCamera->transform().SetPosition(cameraInitialPosition);
  shaking_ = false;
}

void CameraShake::StopCameraShaking() {
  EndShake("StartCameraShaking");
}

void CameraShake::StopEndCameraShaking() {
  EndShake("StartEndCameraShaking");
}

engine::Sequence CameraShake::TimedShake() {
  double elapsed = 0;
  while (elapsed < shakeTime) {
    const double frame = world().clock().deltaTime();
    // A paused game (frame time 0) holds the camera still instead of shaking in place.
    if (frame > 0) Step(shakeMagnetude);
    elapsed += frame;
    co_await engine::NextFrame();
  }
  if (mainCamera) mainCamera->transform().SetPosition(cameraInitialPosition);
  shaking_ = false;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

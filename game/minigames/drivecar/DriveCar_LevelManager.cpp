/*
 * Runs the driving game from taking the word to leaving after the win. OnStart sets up the car,
 * the bending and the letter models, hands the models to the road and only then opens play;
 * OnUpdate steers the car's holder from the first touch. CarModel reports contacts through
 * OnLetterHit and OnLevelAction, and the last letter leads on to LevelCompleted. isPlaying gates
 * steering, scoring and completion, so all three end with the win, while the bending sequence runs
 * on regardless.
 */
#include "game/minigames/drivecar/DriveCar_LevelManager.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/minigames/drivecar/RoadTileManager.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

constexpr float kSteerSmoothTime = 0.1f;
constexpr float kBendAmount = 0.003f;
constexpr float kBendSeconds = 4;
constexpr double kWinHold = 2;
constexpr int64_t kWinVibration = 75;

}  // namespace

void DriveCar_LevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void DriveCar_LevelManager::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
  // Measured once, before PrepareCar picks a lane, and used from then on as the depth for turning
  // touches into world points.
  if (mainCamera && carHolder)
    castDistance = (mainCamera->transform().position() - carHolder->position()).Magnitude();
  PrepareCar();
  // Without a word, play is not opened here: isPlaying stays false, so steering and hits have no
  // effect, though the bending has already begun.
  if (!TakeLevelWord()) return;
  targetCount = static_cast<int>(keys.size());
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->SwipeLeftRight(0);
  std::vector<engine::Ref<engine::Object>> models;
  // One entry per key, in step with keys, because the road picks model and name by the same index.
  // Keys a, b, a give three entries but only two templates.
  for (const std::string& key : keys) models.push_back(&LetterTemplate(key));
  if (roadTileManager) roadTileManager->ChangeCollectable(models, keys);
  StartLevelPlaying();
}

engine::Object& DriveCar_LevelManager::LetterTemplate(const std::string& key) {
  engine::Ref<engine::Object>& made = templates_[key];
  if (!made) {
    made = &MakeLetter(key, &transform());
    made->SetActive(false);
  }
  return *made;
}

void DriveCar_LevelManager::TakeBendModels() {
  for (const engine::Ref<engine::Object>& model : bendModels) {
    if (!model) continue;
    for (engine::MeshRenderer* renderer :
         model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      // Called for its side effect: it gives the renderer its own material, which sharedMaterial
      // then returns. Without it the bend would be written to the material that other scenes use.
      renderer->material();
      senecBendMat.push_back({renderer->sharedMaterial(), {}});
    }
  }
}

void DriveCar_LevelManager::PrepareCar() {
  if (carHolder) {
    engine::Vec3 position = carHolder->position();
    position.z = engine::Random::Shared().Value() > 0.5f ? carLefRightPos.y : carLefRightPos.x;
    carHolder->SetPosition(position);
  }
  TakeBendModels();
  StartSequence(MaterialBendEffect());
}

void DriveCar_LevelManager::OnUpdate() {
  if (!isPlaying || !carHolder || !mainCamera || !SteeringTouch()) return;
  newPos = mainCamera->ScreenToWorldPoint(touch.position, castDistance);
  // With the default limits a finger at z 3 aims for 2.2, and one at -5 for -2.2.
  const float target = engine::math::Clamp(newPos.z, carLefRightPos.y, carLefRightPos.x);
  engine::Vec3 position = carHolder->position();
  // currentVelocity must outlive the frame, because SmoothDamp reads and updates it; a local
  // variable would start the motion from rest each time.
  position.z = engine::math::SmoothDamp(position.z, target, currentVelocity, kSteerSmoothTime,
                                        std::numeric_limits<float>::infinity(),
                                        static_cast<float>(world().clock().deltaTime()));
  carHolder->SetPosition(position);
}

bool DriveCar_LevelManager::SteeringTouch() {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || input->touchCount() == 0) return false;
  touch = input->GetTouch(0);
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>();
      ui && ui->Raycast(touch.position))
    return false;
  // A touch that has just begun or is ending does not steer.
  return touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
}

void DriveCar_LevelManager::OnLetterHit(const std::string& letterTag) {
  if (!isPlaying) return;
  // Worked out from what is left in keys: five letters at the start and three left make two
  // collected. A letter that CollectKey turns down leaves the count alone but still gets the sound
  // and cheer.
  if (CollectKey(letterTag)) currentCount = targetCount - static_cast<int>(keys.size());
  // The child has found out how to steer: the hand finishes its swipe and goes.
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->EndMovment();
  OnLevelAction(true);
}

void DriveCar_LevelManager::OnLevelAction(bool good) {
  if (!isPlaying) return;
  if (good) {
    if (collectAudio) collectAudio->Play();
    if (currentCount >= targetCount) {
      LevelCompleted();
      EmojiParticles_Manager::Cheer();
    }
    EmojiParticles_Manager::Cheer();
    return;
  }
  if (roadTileManager) roadTileManager->DecreaseSpeed();
  if (hitAudio) hitAudio->Play();
  EmojiParticles_Manager::Frown();
}

void DriveCar_LevelManager::LevelCompleted() {
  if (!isPlaying || !Win()) return;
  // Cleared before the scene events run, so a handler that comes back into LevelCompleted or
  // OnLevelAction returns at once.
  isPlaying = false;
  if (endParticles) endParticles->Play();
  Vibration::Vibrate(kWinVibration);
  onLevelCompleted.Invoke();
  StartSequence(WaitSecond());
  EmojiParticles_Manager::Cheer();
}

engine::Sequence DriveCar_LevelManager::WaitSecond() {
  co_await engine::WaitSeconds(kWinHold);
  QuitWon();
}

void DriveCar_LevelManager::SetBend(float amount) {
  for (engine::MaterialAsset& material : senecBendMat)
    if (material.material) material.material->SetFloat(engine::MeshRenderer::kBendSideways, amount);
}

// Has no end of its own. One round is four seconds of bending, four to six held, four back and
// four to seven straight, about 16 to 21 seconds in all.
engine::Sequence DriveCar_LevelManager::MaterialBendEffect() {
  engine::Random& random = engine::Random::Shared();
  SetBend(0);
  co_await engine::WaitSeconds(random.Range(4.0f, 7.0f));
  while (true) {
    const float to = random.Value() > 0.5f ? kBendAmount : -kBendAmount;
    co_await BendTo(0, to);
    co_await engine::WaitSeconds(random.Range(4.0f, 6.0f));
    co_await BendTo(to, 0);
    co_await engine::WaitSeconds(random.Range(4.0f, 7.0f));
  }
}

// From one bend to another over four seconds, a step each frame.
engine::Sequence DriveCar_LevelManager::BendTo(float from, float to) {
  float elapsed = 0;
  do {
    elapsed += static_cast<float>(world().clock().deltaTime());
    // One second into a bend from 0 to 0.003 the ratio is 0.25 and the amount 0.00075.
    SetBend(engine::math::Lerp(from, to, elapsed / kBendSeconds));
    co_await engine::NextFrame();
  } while (elapsed < kBendSeconds);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

/*
 * Turns a tap into a caught letter. While the game runs, a new press is traced from the camera
 * into the scene, and a hanging letter it strikes is moved under the basket and tweened along a
 * hop. When the hop ends the letter is destroyed, the effects play and the level manager is told
 * the key, so the word changes on landing and not on the tap.
 */
#include "game/minigames/branches/LetterBasket.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/branches/BranchesLevelManager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

constexpr float kTapRayLength = 100;
// A caught letter shrinks to this as it drops in.
constexpr float kCaughtScale = 0.6f;
// The basket's little bounce when a letter lands.
constexpr float kBouncePunch = 0.15f;
constexpr float kBounceTime = 0.35f;

// The tag alone is not enough: a letter in flight is still tagged "collect", but its parent is now
// the basket.
bool Hanging(const engine::Object& letter) {
  const engine::Transform* place = letter.transform().parent();
  return letter.CompareTag("collect") && place && place->object().CompareTag("Gold");
}

}  // namespace

void LetterBasket::OnStart() {
  if (!mainCam) mainCam = engine::Camera::Main(world());
}

void LetterBasket::OnUpdate() {
  const BranchesLevelManager* manager = levelManager.get();
  if (!manager || manager->over() || manager->paused) return;
  if (engine::Object* letter = TappedLetter()) Catch(*letter);
}

// Taps where the UI takes them (the pause and hint buttons) are left to the UI.
engine::Object* LetterBasket::TappedLetter() const {
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || !input->pointerDown() || !mainCam) return nullptr;
  const engine::Vec2 screen = input->pointerPosition();
  if (engine::UiSystem* ui = world().FindService<engine::UiSystem>(); ui && ui->Raycast(screen))
    return nullptr;
  engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  const engine::Ray ray = mainCam->ScreenPointToRay(screen);
  const auto hit = physics->Raycast(ray.origin, ray.direction, kTapRayLength);
  if (!hit) return nullptr;
  engine::Object& letter = hit->collider->object();
  // Only the one reported hit counts; the ray is not followed on to a letter behind it.
  return Hanging(letter) ? &letter : nullptr;
}

void LetterBasket::Catch(engine::Object& letter) {
  // Tested again because Catch is public and can be called without a tap.
  if (!Hanging(letter)) return;
  engine::Transform& flying = letter.transform();
  // Done before the tweens start, so a second tap during the hop no longer finds a hanging letter.
  flying.SetParent(&transform(), true);
  auto& tweens = world().Service<engine::TweenSystem>();
  // The scale is read after the change of parent, because a local scale depends on the parent; a
  // local scale of 2 shrinks to 1.2.
  tweens.Scale(flying, flying.localScale() * kCaughtScale, flightTime);
  // The callback runs a whole hop later, so it holds a Ref and tests it instead of keeping the
  // bare reference.
  const engine::Ref<engine::Object> caught = letter;
  tweens.Jump(flying, transform().position(), hopHeight, 1, flightTime)
      .SetLink(*this)
      .OnComplete([this, caught] {
        if (caught) Caught(*caught);
      });
}

void LetterBasket::Caught(engine::Object& letter) {
  // The name is the letter's key; it is copied before the object is destroyed because the manager
  // gets it last.
  const std::string key = letter.name();
  world().Destroy(letter);
  if (catchSound) catchSound->Play();
  if (catchParticles) catchParticles->Play();
  world().Service<engine::TweenSystem>().PunchScale(transform(), engine::Vec3::One() * kBouncePunch,
                                                    kBounceTime);
  if (BranchesLevelManager* manager = levelManager.get()) manager->LeterCollected(key);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun

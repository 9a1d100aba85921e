/*
 * Runs the rope game from the first hung letters to the win. The start hangs one chain per letter,
 * up to two; an eaten letter is then checked against `keys`, and either the empty chains are hung
 * again or the win sequence runs. `Locations` links these steps: it holds each chain's current
 * hanging point, and a point with no child tells that its letter is gone.
 */
#include "game/minigames/rope/RopeLevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

constexpr int64_t kEatenVibration = 35;
constexpr int64_t kWinVibration = 100;
constexpr double kParticlesHold = 1.5;
constexpr double kQuitHold = 1;
constexpr float kLetterScale = 2;
// A chain's child that the letter hangs from.
constexpr int kHangingPoint = 1;

}  // namespace

void RopeLevelManager::OnCreate() {
  if (!instance) instance = this;
}

void RopeLevelManager::OnStart() {
  if (!TakeLevelWord()) return;
  // A word of three letters with two points gives 2; a word of one letter gives 1, and the loop
  // below switches the second point off. `RegenerateLetter` later skips a point that is switched
  // off.
  targetCount = static_cast<int>(std::min(keys.size(), Locations.size()));
  for (int j = 0; j < targetCount && j < 2; ++j) HangChain(j, keys[static_cast<size_t>(j)]);
  for (size_t j = static_cast<size_t>(targetCount); j < Locations.size(); ++j) {
    if (Locations[j]) Locations[j]->object().SetActive(false);
  }
}

void RopeLevelManager::HangChain(int index, const std::string& key) {
  // A reference, so that assigning `current` further down updates the member itself and the next
  // call finds the chain to destroy.
  engine::Ref<engine::Object>& current = index == 0 ? ropeobj1 : ropeobj2;
  const engine::Ref<engine::Object>& chain = index == 0 ? RopePrefab1 : RopePrefab2;
  if (current) world().Destroy(*current);
  if (!chain) {
    engine::Log::Error(object().Path() + ": RopePrefab" + std::to_string(index + 1) +
                       " is not set");
    return;
  }
  // Under the manager, so the chain goes with the game's scene.
  engine::Object& made = world().Instantiate(*chain, &transform());
  made.SetActive(true);
  current = made;
  engine::Transform* point = made.transform().GetChild(kHangingPoint);
  if (!point) {
    engine::Log::Error(made.Path() + ": a chain needs its hanging point as its second child");
    return;
  }
  // The former point belonged to the authored scene or to the chain just destroyed, so the slot
  // must follow the new chain or the next regeneration would look at the wrong object.
  Locations.at(static_cast<size_t>(index)) = point;
  HangLetter(key, *point);
}

void RopeLevelManager::HangLetter(const std::string& key, engine::Transform& point) {
  engine::Object& letter = MakeLetter(key, &point);
  // Position, rotation and scale are set after parenting, so the letter starts upright at the
  // point even when the chain's own transform is turned.
  letter.transform().SetPosition(point.position());
  letter.transform().SetRotation(engine::Quat::Identity());
  letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
}

void RopeLevelManager::LeterCollected(const std::string& letterTag) {
  Vibration::Vibrate(kEatenVibration);
  // Comes before the test of `keys` below, which decides between hanging another letter and
  // winning.
  const bool needed = CollectKey(letterTag);
  if (needed) {
    HideHint("dashedLine", true);
    HideHint("hand", false);
  }
  if (!keys.empty()) {
    RegenerateLetter(letterTag);
  } else if (needed && Win()) {
    // Only the letter that completes the word wins; one eaten after it changes nothing.
    StartSequence(WaitSecond());
  }
}

void RopeLevelManager::HideHint(const char* name, bool logged) const {
  engine::Object* hint = world().Find(name);
  if (logged) engine::Log::Info(std::string(name) + (hint ? " Found" : " Not Found"));
  if (hint) hint->SetActive(false);
}

void RopeLevelManager::RegenerateLetter(const std::string& /*letterTag*/) {
  // A miss after the win finds nothing left to hang.
  if (keys.empty()) return;
  // Drawn once, before the loop, so that two empty chains get the same letter.
  const std::string key =
      keys[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(keys.size())))];
  for (int index = 0; index < 2 && index < static_cast<int>(Locations.size()); ++index) {
    const engine::Transform* point = Locations[static_cast<size_t>(index)].get();
    // A chain the word was too short for stays away.
    if (!point || !point->object().activeSelf() || point->childCount() > 0) continue;
    HangChain(index, key);
  }
}

void RopeLevelManager::playGoodparticle() {
  EmojiParticles_Manager::Cheer();
}

void RopeLevelManager::playBadparticle() {
  EmojiParticles_Manager::Frown();
}

engine::Sequence RopeLevelManager::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (endParticles) endParticles->Play();
  // The two holds add up to 2.5 seconds between the particles and leaving the game.
  co_await engine::WaitSeconds(kParticlesHold);
  co_await engine::WaitSeconds(kQuitHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel

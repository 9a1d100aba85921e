/*
 * Runs a collecting game over a fixed set of places. Start takes the word, hangs a letter on each
 * place it can fill and switches off the rest; each reported catch then strikes a key from the
 * list and either starts the win or refills empty places. `keys` is the state behind it all: it
 * says what is still needed, what new letters are made from and when the word is complete.
 */
#include "game/minigames/branches/BranchesLevelManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

constexpr float kLetterScale = 2;
constexpr int64_t kWinVibration = 100;
constexpr double kWinHold = 1.5;
constexpr double kQuitHold = 1;

}  // namespace

void BranchesLevelManager::OnCreate() {
  engine::ClaimSingleInstance(instance, *this);
}

void BranchesLevelManager::OnStart() {
  isGameover = false;
  if (!TakeLevelWord()) return;
  for (engine::Object* place : world().FindAllWithTag("Gold"))
    Locations.push_back(place->transform());
  // Counted in letters, not characters: a character without a letter has no model to hang.
  targetCount = static_cast<int32_t>(std::min(keys.size(), Locations.size()));
  // With 3 keys and 5 places, places 0 to 2 get a letter and 3 and 4 are switched off; with 5 keys
  // and 3 places, the last two keys get their letters through Refill.
  for (size_t j = 0; j < Locations.size(); ++j) {
    if (j < static_cast<size_t>(targetCount)) {
      HangLetter(keys[j], *Locations[j]);
    } else {
      Locations[j]->object().SetActive(false);
    }
  }
}

void BranchesLevelManager::HangLetter(const std::string& key, engine::Transform& place) {
  engine::Transform& letter = MakeLetter(key, &place).transform();
  letter.SetLocalPosition(engine::Vec3::Zero());
  letter.SetRotation(engine::Quat::Identity());
  letter.SetLocalScale(engine::Vec3::One() * kLetterScale);
}

void BranchesLevelManager::LeterCollected(const std::string& letterTag) {
  EmojiParticles_Manager::Cheer();
  if (CollectKey(letterTag)) {
    engine::Log::Debug(letterTag + " REMOVED index : " + std::to_string(PositionInWord(letterTag)));
    if (keys.empty()) {
      if (Win()) {
        EmojiParticles_Manager::Cheer();
        StartSequence(WaitSecond());
      }
      return;
    }
  }
  // Also reached when the caught letter was not needed, since its place is empty all the same. The
  // test keeps Refill from calling front() on an empty list.
  if (!keys.empty()) Refill();
}

// Places that were switched off at the start stay off.
void BranchesLevelManager::Refill() {
  // A tapped letter moves under the basket at once, so a place whose letter is still in flight
  // counts as empty too.
  for (const auto& place : Locations) {
    if (place && place->object().activeSelf() && place->childCount() == 0)
      HangLetter(keys.front(), *place);
  }
}

// `isGameover` rises 1.5 seconds after the win and QuitWon follows a second later, 2.5 seconds in
// all.
engine::Sequence BranchesLevelManager::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (winParticles) winParticles->Play();
  if (winSound) winSound->Play();
  co_await engine::WaitSeconds(kWinHold);
  isGameover = true;
  co_await engine::WaitSeconds(kQuitHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun

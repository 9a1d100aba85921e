/*
 * Deals the word's letters out to the places, takes in what the hook brings and runs the win.
 * OnStart fills the places from `keys`; each LeterCollected call then takes a needed letter off
 * `keys` and has the empty places refilled. When `keys` runs empty, the win sequence starts
 * instead.
 */
#include "game/minigames/fishing/HookLetterGame.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace com::Orblin::Verdanta::MiniGames::Belmun {
namespace {

constexpr int64_t kCollectVibration = 50;
constexpr int64_t kWinVibration = 100;
constexpr double kConfettiHold = 1.5;
constexpr double kQuitHold = 1;
constexpr float kLetterScale = 2;

}  // namespace

void HookLetterGame::OnStart() {
  if (!TakeLevelWord()) return;
  // With 3 letters and 5 places, places 0 to 2 get a letter and the last two are switched off;
  // with 7 letters all 5 places are filled.
  targetCount = static_cast<int>(std::min(keys.size(), Locations.size()));
  for (int j = 0; j < static_cast<int>(Locations.size()); ++j) {
    engine::Transform* location = Locations[static_cast<size_t>(j)].get();
    if (!location) continue;
    if (j < targetCount) {
      PlaceLetter(keys[static_cast<size_t>(j)], *location);
    } else {
      location->object().SetActive(false);
    }
  }
}

void HookLetterGame::LeterCollected(const std::string& letterTag) {
  EmojiParticles_Manager::Cheer();
  Vibration::Vibrate(kCollectVibration);
  bool needed = false;
  if (std::find(keys.begin(), keys.end(), letterTag) != keys.end()) {
    OnNeededLetter(letterTag);
    needed = CollectKey(letterTag);
  }
  // A catch that was not needed refills too, since it may also have emptied a place.
  if (!keys.empty()) {
    RefillLocations();
    return;
  }
  // Only the letter that completes the word wins; anything brought in after it is praised and
  // changes nothing.
  if (needed && Win()) {
    EmojiParticles_Manager::Cheer();
    StartSequence(WaitSecond());
  }
}

void HookLetterGame::RefillLocations() {
  FillEmptyLocations();
}

void HookLetterGame::FillEmptyLocations() {
  if (keys.empty()) return;
  for (const auto& location : Locations) {
    // Places switched off at the start are passed over. Placing takes nothing off `keys`, so two
    // empty places both get the same letter.
    if (location && location->object().activeSelf() && location->childCount() == 0)
      PlaceLetter(keys.front(), *location);
  }
}

void HookLetterGame::PlaceLetter(const std::string& key, engine::Transform& location) {
  engine::Object& letter = MakeLetter(key, &location);
  letter.transform().SetPosition(location.position());
  letter.transform().SetRotation(engine::Quat::Identity());
  letter.transform().SetLocalScale(engine::Vec3::One() * kLetterScale);
}

engine::Sequence HookLetterGame::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (endConfetti) endConfetti->Play();
  co_await engine::WaitSeconds(kConfettiHold);
  // The won flag goes up 1.5 seconds after the win, and the game is left 1 second after that.
  SetGameOver();
  co_await engine::WaitSeconds(kQuitHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Belmun

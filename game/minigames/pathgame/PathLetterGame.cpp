/*
 * Sets the word's letters along the path and follows their collection to the win. OnStart takes
 * the word, lets the game prepare, places the letters and shows the swipe hint. Each touch then
 * arrives at LeterCollected, which removes the letter from the base's keys; when none are left, a
 * timed sequence plays the confetti and ends the stage. Derived games join in through the virtual
 * hooks and set the letter size.
 */
#include "game/minigames/pathgame/PathLetterGame.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/path/Path.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace com::Orblin::Verdanta::MiniGames {
namespace {

constexpr float kSideDistance = 3;
constexpr int64_t kLetterVibration = 50;
constexpr int64_t kWinVibration = 100;
constexpr double kConfettiHold = 1.5;
constexpr double kLastHold = 1;

}  // namespace

void PathLetterGame::OnStart() {
  // A scene started by itself has no controller, so it logs a message and stays without letters.
  if (!Core::GameController::Instance) {
    engine::Log::Info("please start the game from main scene");
    return;
  }
  if (!TakeLevelWord()) return;
  word = wordText();
  // Runs before placement, so whatever a game changes here, such as the offset, still counts for
  // the letters.
  Prepare();
  PlaceLetters();
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->SwipeLeftRight(0);
}

void PathLetterGame::PlaceLetters() {
  if (!path) {
    engine::Log::Error(object().Path() + ": no path to put the letters along");
    return;
  }
  // One gap more than there are letters keeps the path's start free: 4 letters on a path 100 long
  // stand at 20, 40, 60 and 80.
  const float spacing = path->length() / static_cast<float>(keys.size() + 1);
  engine::Random& random = engine::Random::Shared();
  Locations.clear();
  for (size_t i = 1; i <= keys.size(); ++i) {
    const float at = spacing * static_cast<float>(i);
    const engine::Vec3 point = path->PointAt(at);
    // An even chance of either side, 3 units out along the path's normal.
    const engine::Vec3 side =
        path->NormalAt(at) * (random.Value() > 0.5f ? kSideDistance : -kSideDistance);
    // The normal's height is dropped, so a banked path does not lift or sink its letters; only
    // offset raises them.
    Locations.push_back({point.x + side.x, point.y, point.z + side.z});
  }
  targetCount = static_cast<int>(std::min(keys.size(), Locations.size()));
  for (int i = 0; i < targetCount; ++i) {
    engine::Object& letter = MakeLetter(keys[static_cast<size_t>(i)], &path->transform());
    // This loop counts from 0 while the places were made from 1, so i + 1 gives the rotation at
    // the same distance as place i.
    letter.transform().SetPositionAndRotation(
        offset + Locations[static_cast<size_t>(i)],
        path->RotationAt(spacing * static_cast<float>(i + 1)));
    letter.transform().SetLocalScale(engine::Vec3::One() * LetterScale());
    // The authored material replaces the template's own only when one is set.
    if (auto* renderer = letter.GetComponent<engine::MeshRenderer>(); renderer && modelMAt.material)
      renderer->SetSharedMaterial(modelMAt.material);
  }
}

void PathLetterGame::playGoodparticle() {
  EmojiParticles_Manager::Cheer();
  Vibration::Vibrate(kLetterVibration);
}

void PathLetterGame::LeterCollected(const std::string& letterTag) {
  Vibration::Vibrate(kLetterVibration);
  // A touch that CollectKey turns down gives the vibration and nothing more.
  if (!CollectKey(letterTag)) return;
  // The child has found out how to steer: the hand finishes its swipe and goes.
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->EndMovment();
  // Win is asked only once the last key is gone, and the ending starts only if it returns true.
  if (!keys.empty() || !Win()) return;
  OnLevelWon();
  EmojiParticles_Manager::Cheer();
  StartSequence(WaitSecond());
}

// Spreads the ending over 2.5 seconds: confetti at once, OnConfettiShown after 1.5, and QuitWon a
// second later. OnLevelWon has already run by then, so a game can act at the win and again after
// the confetti.
engine::Sequence PathLetterGame::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  if (endConfetti) endConfetti->Play();
  co_await engine::WaitSeconds(kConfettiHold);
  OnConfettiShown();
  co_await engine::WaitSeconds(kLastHold);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames

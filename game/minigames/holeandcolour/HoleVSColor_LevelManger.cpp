/*
 * Sets up and ends a game in which letters standing on carriers drop into a hole. OnStart copies a
 * random layout variant, which fills points with its carriers, then takes the word and puts one
 * letter on each carrier it needs. LeterCollected counts the letters, and the last one starts the
 * closing sequence, which freezes the hole through isGameover before leaving. The variant must
 * come first, since both the hint and the letters read points.
 */
#include "game/minigames/holeandcolour/HoleVSColor_LevelManger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/minigames/holeandcolour/HoleLevelVArientHolder.h"
#include "game/minigames/holeandcolour/Level.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {

// Where the hole starts, and so where the hint hand starts its swipe.
const engine::Vec3 kHintStart{0, 0, -1.861f};
// Our letter meshes are one unit tall: the letter stands on its carrier's ground.
constexpr float kLetterScale = 0.9f;
constexpr int64_t kWinVibration = 100;
// Seconds from the win until the hole stops; with the next wait, the game is left 2.5 s after the
// win.
constexpr double kFreezeDelay = 1.5;
constexpr double kQuitDelay = 1;

}  // namespace

void HoleVSColor_LevelManger::OnCreate() {
  // The first manager keeps the place; a later one does not replace it.
  if (!instance) instance = this;
}

// The variant is laid out whatever happens, so the scene opened alone shows a field; its
// carriers wait empty and hidden when there is no word.
void HoleVSColor_LevelManger::OnStart() {
  MakeVariant();
  if (!TakeLevelWord()) {
    for (const auto& point : points)
      if (point) point->object().SetActive(false);
    return;
  }
  if (SwipeHintImage* hint = SwipeHintImage::instance.get(); hint && !points.empty() && points[0])
    hint->SwipeFromTo(kHintStart, points[0]->position());
  PlaceLetters();
}

// Each early return before the carriers are read leaves points empty. PlaceLetters then finds
// nothing to fill and ends the game as completed, so a badly set up scene does not trap the
// player.
void HoleVSColor_LevelManger::MakeVariant() {
  if (varientPrefabs.empty()) {
    engine::Log::Error(object().Path() + ": varientPrefabs is empty; there is no field to play");
    return;
  }
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(varientPrefabs.size()));
  const engine::Ref<engine::Object>& prefab = varientPrefabs[static_cast<size_t>(pick)];
  if (!prefab) {
    engine::Log::Error(object().Path() + ": varientPrefabs " + std::to_string(pick) +
                       " is not set");
    return;
  }
  engine::Object& copy = world().Instantiate(*prefab);
  // Shows the copy even when its template is kept inactive.
  copy.SetActive(true);
  levelVarient = copy.GetComponent<HoleLevelVArientHolder>();
  if (!levelVarient || !levelVarient->lettersPosHolder) {
    engine::Log::Error(object().Path() + ": variant " + prefab->name() +
                       " has no HoleLevelVArientHolder with its lettersPosHolder");
    return;
  }
  for (engine::Transform* carrier : levelVarient->lettersPosHolder->children())
    points.emplace_back(carrier);
  // The variant is made at run time, so its level gets the scene's camera here.
  if (levelVarient->level) levelVarient->level->mainCamera = mainCamera;
}

void HoleVSColor_LevelManger::PlaceLetters() {
  // The smaller count decides. Three letters on five carriers make a target of 3 and hide carriers
  // 3 and 4; with more letters than carriers, the extra letters are not placed.
  targetCount = static_cast<int>(std::min(keys.size(), points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Transform* carrier = points[i].get();
    if (!carrier) continue;
    if (static_cast<int>(i) >= targetCount) {
      carrier->object().SetActive(false);
      continue;
    }
    engine::Transform& letter = MakeLetter(keys[i], carrier).transform();
    // Position and turn are set in world space, so the letter stands upright however its carrier
    // is turned. The scale is local and still follows the carrier's.
    letter.SetPosition(carrier->position());
    letter.SetRotation(engine::Quat::Identity());
    letter.SetLocalScale(engine::Vec3::One() * kLetterScale);
    // The fall reports the carrier's first child.
    letter.SetAsFirstSibling();
  }
  // With nothing to collect, LeterCollected could never end the game, so it is ended here.
  if (targetCount > 0) return;
  engine::Log::Error(object().Path() +
                     ": no letter carrier to hold the word; the game ends completed");
  if (Win()) QuitWon();
}

void HoleVSColor_LevelManger::LeterCollected() {
  ++currentCount;
  // Win() is asked only once the target is reached. Other letters get a cheer about half the time.
  if (currentCount >= targetCount && Win()) {
    levelWon = true;
    EmojiParticles_Manager::Cheer();
    StartSequence(WaitSecond());
    if (endParticles) endParticles->Play();
  } else if (engine::Random::Shared().Value() > 0.5f) {
    EmojiParticles_Manager::Cheer();
  }
}

engine::Sequence HoleVSColor_LevelManger::WaitSecond() {
  Vibration::Vibrate(kWinVibration);
  co_await engine::WaitSeconds(kFreezeDelay);
  // HoleMovement stops moving the hole once this is set, so the player can still steer during the
  // first wait but not the second.
  isGameover = true;
  co_await engine::WaitSeconds(kQuitDelay);
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

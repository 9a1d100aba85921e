/*
 * Plays a word by itself: it takes the current level's word, or the first level's when there is no
 * game controller, then one sequence pops the letters out, shakes them and ends the game as won.
 * Content comes from the base class when it has some, otherwise from a file read once and kept.
 * Each pass makes new letters, so 3 passes over a word of 4 leave 12 on show.
 */
#include "game/minigames/demo/DemoManager.h"

#include <functional>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameController.h"

namespace com::Orblin::Verdanta::MiniGames::Demo {
namespace {

using Core::GameController;

constexpr float kSpread = 2.5f;
constexpr int kMostJumps = 9;
constexpr float kJumpTime = 0.5f;
// Must outlast kJumpTime, so that a letter has landed before its shake starts.
constexpr double kLand = 0.75;
constexpr double kStay = 1.75;
constexpr float kShakeTime = 1.5f;
constexpr float kShakeStrength = 1;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void DemoManager::OnStart() {
  const bool playing = GameController::Instance ? TakeLevelWord() : TakeFirstLevelWord();
  if (playing) StartSequence(Gameplay());
}

const Core::CopticDatabase* DemoManager::content() const {
  if (const Core::CopticDatabase* levelContent = LetterGame::content()) return levelContent;
  if (!ownContentRead_) {
    // Set before the read, so that a file that fails is not read again at every call.
    ownContentRead_ = true;
    const std::string asker = Describe();
    const auto file = world().Service<engine::AssetStore>().Read(
        contentFile, {"Content file", contentFile, asker});
    if (!file) return nullptr;
    Core::ContentLoader::Result loaded = Core::ContentLoader::Parse(file->bytes, file->source);
    // Faults are logged without stopping: a database that came out despite them is still kept.
    for (const auto& fault : loaded.faults) engine::Log::Error(fault.ToString());
    ownContent_ = std::move(loaded.database);
  }
  return ownContent_ ? &*ownContent_ : nullptr;
}

bool DemoManager::TakeFirstLevelWord() {
  const Core::CopticDatabase* database = content();
  if (!database || database->levels.empty()) {
    engine::Log::Info(object().Path() + ": no game controller and no level, so no word to play");
    return false;
  }
  engine::Log::Info(object().Path() +
                    ": no game controller; the demo plays the first level's word");
  return TakeWord(database->levels.begin()->value.copticWord, *database);
}

engine::Transform& DemoManager::PopOut(const std::string& key) {
  engine::Transform& letter = MakeLetter(key, &transform()).transform();
  engine::Random& random = engine::Random::Shared();
  const float x = random.Range(-kSpread, kSpread);
  const float y = random.Range(-kSpread, kSpread);
  // The integer range leaves out its upper end, so the + 1 makes 9 possible, for the height as for
  // the jump count.
  const int height = random.Range(1, kMostJumps + 1);
  const int jumps = random.Range(1, kMostJumps + 1);
  // The target is local to the manager, the letter's parent, so the spot lies within 2.5 units of
  // it on either axis.
  world().Service<engine::TweenSystem>().LocalJump(letter, {x, y, 0}, static_cast<float>(height),
                                                   jumps, kJumpTime);
  return letter;
}

// A letter takes 0.75 + 1.75 = 2.5 seconds, so 4 letters in 3 passes take about 30 seconds without
// a pause.
engine::Sequence DemoManager::Gameplay() {
  // Made outside the waits, so no lambda has to live in the sequence's frame.
  const std::function<bool()> stillPaused = [this] { return paused; };
  for (int32_t pass = 0; pass < stages; ++pass) {
    for (const std::string& key : keys) {
      engine::Transform& letter = PopOut(key);
      co_await engine::WaitSeconds(kLand);
      // Dies with its letter, which stays until the scene goes.
      world()
          .Service<engine::TweenSystem>()
          .ShakeScale(letter, kShakeTime, engine::Vec3::One() * kShakeStrength, kShakeVibrato,
                      kShakeRandomness, true)
          .SetEase(engine::Ease::InOutBack)
          .SetLoops(engine::Tween::kInfinite, engine::LoopType::Yoyo);
      // The pause is looked at once per letter, after its shake has begun; the wait for its end
      // then replaces the usual stay.
      if (paused) {
        co_await engine::WaitWhile(stillPaused);
      } else {
        co_await engine::WaitSeconds(kStay);
      }
    }
  }
  engine::Log::Info(object().Path() + ": the demo is over");
  Win();
  QuitWon();
}

}  // namespace com::Orblin::Verdanta::MiniGames::Demo

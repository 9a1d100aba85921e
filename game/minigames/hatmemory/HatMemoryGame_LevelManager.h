#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/kit/LetterGame.h"

namespace engine {
class AudioSource;
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

class HatObject;

// The shell game: the level's letters are shown one at a time under the good hat, the hats are
// swapped around on arcs, and a tap on the good hat collects the letter.
class HatMemoryGame_LevelManager : public LetterGame {
 public:
  static inline engine::Ref<HatMemoryGame_LevelManager> instance;

  // Authored. Element 0 is the hat opened to show the letter before each shuffle.
  std::vector<engine::Ref<HatObject>> hatObjects;
  engine::Ref<engine::ParticleSystem> winParticles;
  engine::Ref<engine::ParticleSystem> confitterThrow;
  engine::Ref<engine::AudioSource> winSound;
  engine::Ref<engine::Transform> spawnPos;
  float chuffleTime = 0.2f;
  int numberOfLoops = 5;
  float firstWaitTime = 0.6f;
  float shuffleWaitTime = 0.15f;
  // Bit n for layer n.
  int targetLayer = 0;
  engine::Ref<engine::Camera> mainCam;

  // Run time. `keys` (the base's) holds every letter of the word, in order.
  int targetCount = 0;
  int currentWordIndex = 0;
  engine::Ref<engine::Transform> giftLetter;
  engine::Ref<HatObject> hatChoosen;
  bool canPress = false;
  // Seconds, fixed when play starts.
  double firstWait = 0;
  double shuffleWait = 0;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void StartLevelPlaying();
  engine::Transform* GetTransformPrefab();
  void ChuffleHats();
  void OnLevelAction(bool good);

 private:
  engine::Sequence StartHatChuffling();
  engine::Sequence SwapHats(int a, int b);
  // One half of a swap: both hats along their arcs over `chuffleTime`.
  engine::Sequence MoveHalfSwap(engine::Transform& hatA, engine::Vec3 fromA, engine::Vec3 toA,
                                engine::Transform& hatB, engine::Vec3 fromB, engine::Vec3 toB);
  engine::Sequence ChooseResult(bool good);
  engine::Sequence GetAnotherLetter();
  engine::Sequence WaitSecond();
  // The hat under the first touch, if a tap may pick one this frame.
  HatObject* TappedHat() const;
  void ThrowConfetti() const;
  void TriggerChosenHat(const char* trigger) const;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

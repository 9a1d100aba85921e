#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The moment of joy at the end of a won level, played over the map once the outcome is saved:
// the level's stars fly one by one from its button to the map's star counter, which counts them
// in with a sound each; the avatar jumps for joy on its new level, and the next level's button
// pops open. A tap anywhere skips to the end. It only shows what is already stored.
class LevelCelebration : public engine::Behaviour {
 public:
  // Star pictures that fly, inactive until they do; the counter's icon they fly to and the
  // counter's number.
  std::vector<engine::Ref<engine::Image>> flyingStars;
  engine::Ref<engine::RectTransform> starCounter;
  engine::Ref<engine::TextLabel> starCounterText;
  engine::Ref<engine::AudioSource> starSound;
  engine::Ref<engine::AudioSource> openSound;

  // `stars` of the won level fly from `wonLevel`; the counter goes from `totalStars` -
  // `newStars` to `totalStars`. The avatar and the next level are the map's, already moved on.
  void Play(engine::RectTransform& wonLevel, int stars, int totalStars, int newStars,
            engine::RectTransform* avatar, engine::RectTransform* nextLevel);
  // Puts everything where the celebration leaves it.
  void Skip();
  bool playing() const { return playing_; }

  void OnUpdate() override;

 private:
  engine::Sequence Celebrate(engine::Ref<engine::RectTransform> wonLevel, int stars);
  engine::Sequence FlyStar(engine::Image& star, engine::Vec2 from, engine::Vec2 to);
  engine::Sequence Cheer();
  engine::Sequence PopOpen();
  void ShowCount(int count);
  void Finish();

  engine::SequenceHandle running_;
  engine::Ref<engine::RectTransform> avatar_;
  engine::Ref<engine::RectTransform> nextLevel_;
  engine::Vec2 avatarHome_;
  int totalStars_ = 0;
  int counted_ = 0;
  bool playing_ = false;
};

}  // namespace com::Orblin::Verdanta::Core

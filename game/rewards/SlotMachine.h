#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class AudioSource;
class Image;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace MinigamesDemo {

class RewardWindow;

// A ball-shuffling slot machine: a draw lifts the balls' gravity and knocks them about with a
// pitched hit sound, then drops one of the prizes, picked at random, from its chute and hands
// it to the reward window.
class SlotMachine : public engine::Behaviour {
 public:
  struct Option {
    // The prize's picture.
    engine::Ref<engine::Transform> Visuals;

    template <class V>
    void VisitFields(V& visit) {
      visit("Visuals", Visuals);
    }
  };

  // Authored.
  engine::Callbacks<> onRewardDroppedOff;
  std::vector<Option> options;
  int shufflesCount = 5;
  float shufflesInterval = 0.2f;
  float minShuffleSpeed = 0;
  float maxShuffleSpeed = 0;
  // Over the shuffles, 0 to 1: how hard each knock is.
  engine::Curve powerOverIteration;
  // Over the drop, 0 to 1: how far along its way the prize is.
  engine::Curve dropAnimationCurve;
  float dropSpeed = 1;
  engine::Ref<engine::Transform> startDropPosition;
  engine::Ref<engine::Transform> endDropPosition;
  engine::Ref<engine::Image> shadow;
  engine::Curve shadowAlphaOverDrop;
  engine::Ref<RewardWindow> rewardWindow;
  engine::Ref<engine::AudioSource> shuffleSource;
  engine::AudioClipRef hitSound;
  float minShuffleInterval = 0.15f;
  float maxShuffleInterval = 0.25f;
  float minShufflePitch = 0.8f;
  float maxShufflePitch = 1.1f;

  // Run time.
  std::vector<engine::Ref<engine::Rigidbody2D>> balls;
  std::vector<std::pair<engine::Ref<engine::Rigidbody2D>, float>> gravityByBody;
  engine::SequenceHandle rewardCoroutine;

  void OnStart() override;
  // An interrupted draw gives the balls their gravity back and puts its prize away, so the
  // next draw starts from the machine as authored.
  void OnDisable() override;

  // Starts a draw unless one is running.
  void Engage();

 private:
  engine::Sequence GetReward();
  engine::Sequence ShuffleSound();
  engine::Sequence Drop(engine::Transform& picture);
  void LiftGravity();
  void RestoreGravity();
  void Knock(float power);
  void SetShadowAlpha(float alpha);
  // The drawn prize back in the machine, hidden.
  void PutAway();

  engine::SequenceHandle soundLoop_;
  engine::Ref<engine::Transform> picture_;
  engine::Vec3 pictureHome_;
  engine::Vec3 pictureScale_;
};

}  // namespace MinigamesDemo

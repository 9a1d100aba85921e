#pragma once

#include <functional>

#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class CanvasGroup;
class Object;
class Transform;
}  // namespace engine

namespace MinigamesDemo {

// Presents a prize: the window fades up, the prize flies to its place in the window and grows,
// plays its "Get reward" state, and a shine with flares fades in behind it. Hide puts the prize
// back where it came from and tells whoever showed it.
class RewardWindow : public engine::Behaviour {
 public:
  engine::Callbacks<> onShown;
  engine::Callbacks<> onRewardAnimation;
  // Where the prize flies to, and its size there; a child of the window.
  engine::Ref<engine::Transform> rewardTargetPosition;
  float moveDuration = 0.5f;
  float animationDuration = 0.25f;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::CanvasGroup> shineGroup;
  float shineGroupAppearDuration = 0.5f;
  engine::Ref<engine::Object> flares;

  // Presents `rewardObject`; `onComplete` runs when the window is hidden. False, and nothing
  // shown, while another prize is in the window.
  bool ShowReward(engine::Object& rewardObject, std::function<void()> onComplete);
  // Closes the window and returns the prize; nothing when no prize is shown.
  void Hide();
  // Shows an amount instead of a prize; what it would show is not settled, so it does nothing.
  void ShowValueReward(int amount);

  // Fades `group` in or out over `duration` seconds; it takes touches while visible.
  static engine::Sequence ChangeVisibility(engine::Ref<engine::CanvasGroup> group, float duration,
                                           bool visible);

  bool showing() const { return static_cast<bool>(reward_); }

 private:
  engine::Sequence Present();

  engine::Ref<engine::Object> reward_;
  engine::Ref<engine::Transform> savedParent_;
  int savedSibling_ = 0;
  engine::Vec3 savedPosition_;
  engine::Quat savedRotation_;
  engine::Vec3 savedScale_;
  engine::SequenceHandle presentation_;
  std::function<void()> onComplete_;
};

}  // namespace MinigamesDemo

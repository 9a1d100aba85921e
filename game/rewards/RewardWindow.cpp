/*
 * Shows one prize at a time by borrowing the object itself: it is moved beside its target in the
 * window and given back on closing. ShowReward takes the prize and starts Present, which saves its
 * parent, sibling index and transform before changing them. Hide stops that sequence, restores
 * what was saved, empties reward_ and then runs the callback. A filled reward_ marks the window as
 * busy, so a second prize cannot overwrite the saved state of the first.
 */
#include "game/rewards/RewardWindow.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/rewards/Placement.h"

namespace MinigamesDemo {
namespace {

void SetGroup(engine::CanvasGroup* group, float alpha, bool blocks) {
  if (!group) return;
  group->SetAlpha(alpha);
  group->blocksRaycasts = blocks;
}

}  // namespace

bool RewardWindow::ShowReward(engine::Object& rewardObject, std::function<void()> onComplete) {
  if (reward_) return false;
  reward_ = rewardObject;
  onComplete_ = std::move(onComplete);
  presentation_ = StartSequence(Present());
  return true;
}

engine::Sequence RewardWindow::Present() {
  onShown.Invoke();
  SetGroup(group.get(), 1, true);
  if (flares) flares->SetActive(false);
  engine::Transform& prize = reward_->transform();
  savedParent_ = prize.parent();
  savedSibling_ = prize.GetSiblingIndex();
  savedScale_ = prize.localScale();
  savedPosition_ = prize.position();
  savedRotation_ = prize.rotation();
  if (rewardTargetPosition) {
    // The world position is set again after the change of parent, so the flight starts where the
    // prize stood.
    prize.SetParent(rewardTargetPosition->parent());
    PlaceAt(prize, savedPosition_);
    prize.SetSiblingIndex(rewardTargetPosition->GetSiblingIndex() + 1);
    float ratio = 0;
    while (ratio < 1) {
      // The ratio is the share of the flight done: with moveDuration 0.5, a frame of 0.1 seconds
      // adds 0.2. A duration of zero or less gives 1 at once and avoids the division.
      ratio = moveDuration > 0
                  ? std::min(1.0f,
                             ratio + static_cast<float>(world().clock().deltaTime()) / moveDuration)
                  : 1;
      PlaceAt(prize, savedPosition_ + (rewardTargetPosition->position() - savedPosition_) * ratio);
      prize.SetLocalScale(savedScale_ + (rewardTargetPosition->localScale() - savedScale_) * ratio);
      prize.SetRotation(
          engine::Quat::Slerp(savedRotation_, rewardTargetPosition->rotation(), ratio));
      co_await engine::NextFrame();
    }
  }
  onRewardAnimation.Invoke();
  if (auto* animator = reward_ ? reward_->GetComponent<engine::Animator>() : nullptr)
    animator->Play("Get reward");
  co_await engine::WaitSeconds(animationDuration);
  if (flares) flares->SetActive(true);
  co_await ChangeVisibility(shineGroup, shineGroupAppearDuration, true);
}

// Only a window with a prize in it can be closed: a second press of the button, or one with
// nothing shown, would otherwise run a callback twice or for nobody.
void RewardWindow::Hide() {
  if (!reward_) return;
  // Stopped before anything is put back, or a flight still running would go on moving the returned
  // prize.
  StopSequence(presentation_);
  SetGroup(group.get(), 0, false);
  SetGroup(shineGroup.get(), 0, false);
  engine::Transform& prize = reward_->transform();
  // The parent comes first because the saved scale is local to it.
  prize.SetParent(savedParent_.get());
  if (savedParent_) prize.SetSiblingIndex(savedSibling_);
  prize.SetRotation(savedRotation_);
  prize.SetLocalScale(savedScale_);
  PlaceAt(prize, savedPosition_);
  if (auto* animator = reward_->GetComponent<engine::Animator>()) animator->Play("Idle");
  reward_ = nullptr;
  // The callback is taken out and the window emptied before it runs, so it may show the next prize
  // itself without being refused or losing the new callback.
  const std::function<void()> done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done) done();
}

void RewardWindow::ShowValueReward(int /*amount*/) {}

engine::Sequence RewardWindow::ChangeVisibility(engine::Ref<engine::CanvasGroup> group,
                                                float duration, bool visible) {
  if (!group) co_return;
  group->blocksRaycasts = visible;
  // The fade starts from a fixed end, not from the group's present alpha. A duration of zero or
  // less skips the loop and sets the final alpha directly.
  const float from = visible ? 0.0f : 1.0f;
  const float to = visible ? 1.0f : 0.0f;
  float ratio = 0;
  while (ratio < 1 && duration > 0) {
    ratio += static_cast<float>(group->world().clock().deltaTime()) / duration;
    if (group) group->SetAlpha(from + (to - from) * std::min(ratio, 1.0f));
    co_await engine::NextFrame();
    // The group may have gone during the wait.
    if (!group) co_return;
  }
  group->SetAlpha(to);
}

}  // namespace MinigamesDemo

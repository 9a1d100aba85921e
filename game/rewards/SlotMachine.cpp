/*
 * Runs a draw as one sequence: GetReward shuffles the balls, drops a picked picture, hands it to
 * the reward window and waits for that window to close. ShuffleSound runs beside the shuffles
 * until GetReward stops it. A draw changes the balls' gravity and the picture, and gravityByBody
 * and picture_ record what has to be put back. RestoreGravity and PutAway empty those records, so
 * OnDisable can call both whether or not a draw was under way.
 */
#include "game/rewards/SlotMachine.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/rewards/Placement.h"
#include "game/rewards/RewardWindow.h"

namespace MinigamesDemo {
namespace {

constexpr float kTurn = 6.28318531f;

}  // namespace

void SlotMachine::OnStart() {
  balls.clear();
  for (engine::Rigidbody2D* body : object().GetComponentsInChildren<engine::Rigidbody2D>(true))
    balls.emplace_back(body);
  for (const Option& option : options)
    if (option.Visuals) option.Visuals->object().SetActive(false);
  SetShadowAlpha(0);
}

void SlotMachine::OnDisable() {
  RestoreGravity();
  // Hide goes before PutAway: it returns the picture to its own parent, and PutAway works out the
  // home position from whatever parent the picture has then.
  if (picture_ && rewardWindow) rewardWindow->Hide();
  PutAway();
}

void SlotMachine::Engage() {
  if (rewardCoroutine) return;
  // GetReward indexes into the options without a check of its own, so an empty list has to stop
  // here.
  if (options.empty()) {
    engine::Log::Error(object().Path() + ": the slot machine has no options to draw");
    return;
  }
  rewardCoroutine = StartSequence(GetReward());
}

engine::Sequence SlotMachine::GetReward() {
  SetShadowAlpha(0);
  for (const Option& option : options)
    if (option.Visuals) option.Visuals->object().SetActive(false);
  LiftGravity();
  soundLoop_ = StartSequence(ShuffleSound());
  for (int index = 0; index < shufflesCount; ++index) {
    // With 5 shuffles the curve is read at 0, 0.2, 0.4, 0.6 and 0.8, so it is not read at 1.
    // Without the casts the integer division would give 0 for each knock.
    Knock(
        powerOverIteration.Evaluate(static_cast<float>(index) / static_cast<float>(shufflesCount)));
    co_await engine::WaitSeconds(shufflesInterval);
  }
  StopSequence(soundLoop_);
  const Option& chosen = options[static_cast<size_t>(
      engine::Random::Shared().Range(0, static_cast<int>(options.size())))];
  // Done before the check for a picture, so the balls get their gravity back even when the chosen
  // option has none.
  RestoreGravity();
  if (!chosen.Visuals) co_return;
  picture_ = chosen.Visuals;
  // Saved before Drop moves the picture; PutAway reads both values.
  pictureHome_ = picture_->localPosition();
  pictureScale_ = picture_->localScale();
  picture_->object().SetActive(true);
  co_await Drop(*picture_);
  SetShadowAlpha(0);
  onRewardDroppedOff.Invoke();
  // The window may be busy with another prize: then the draw ends here rather than waiting for
  // a call that never comes.
  auto shown = std::make_shared<bool>(false);
  // The callback shares ownership of the flag, so it can still write to it if this sequence has
  // ended first.
  const bool presented =
      rewardWindow && rewardWindow->ShowReward(picture_->object(), [shown] { *shown = true; });
  // Polled frame by frame: g++ 12 destroys the temporaries of a co_await on a capturing
  // condition twice.
  while (presented && !*shown) co_await engine::NextFrame();
  if (!picture_) co_return;
  picture_->SetLocalScale(engine::Vec3::Zero());
  co_await engine::NextFrame();
  PutAway();
}

engine::Sequence SlotMachine::ShuffleSound() {
  while (shuffleSource) {
    shuffleSource->SetPitch(engine::Random::Shared().Range(minShufflePitch, maxShufflePitch));
    shuffleSource->PlayOneShot(hitSound);
    co_await engine::WaitSeconds(
        engine::Random::Shared().Range(minShuffleInterval, maxShuffleInterval));
  }
}

engine::Sequence SlotMachine::Drop(engine::Transform& picture) {
  // Without both ends the picture stays where it is and the draw goes on.
  if (!startDropPosition || !endDropPosition) co_return;
  const engine::Vec3 from = startDropPosition->position();
  const engine::Vec3 to = endDropPosition->position();
  float ratio = 0;
  do {
    // A speed of zero or less would never arrive: it lands at once.
    ratio = dropSpeed > 0 ? ratio + static_cast<float>(world().clock().deltaTime()) * dropSpeed : 1;
    // The shadow is read from the curve's result, not from the elapsed ratio, so it follows how
    // far the prize has travelled.
    const float t = dropAnimationCurve.Evaluate(ratio);
    PlaceAt(picture, from + (to - from) * t);
    SetShadowAlpha(shadowAlphaOverDrop.Evaluate(t));
    co_await engine::NextFrame();
  } while (ratio < 1);
}

// Saved only once, so a draw that follows an interrupted one cannot take 0 for the authored
// gravity.
void SlotMachine::LiftGravity() {
  if (!gravityByBody.empty()) return;
  for (const auto& ball : balls) {
    if (!ball) continue;
    gravityByBody.emplace_back(ball, ball->gravityScale());
    ball->SetGravityScale(0);
  }
}

void SlotMachine::RestoreGravity() {
  // Bodies destroyed since the lift are skipped.
  for (const auto& [ball, gravity] : gravityByBody)
    if (ball) ball->SetGravityScale(gravity);
  gravityByBody.clear();
}

void SlotMachine::Knock(float power) {
  engine::Random& random = engine::Random::Shared();
  for (const auto& ball : balls) {
    if (!ball || ball->bodyType() == engine::BodyType2D::Static) continue;
    const float angle = random.Range(0.0f, kTurn);
    const float speed = random.Range(minShuffleSpeed, maxShuffleSpeed) * power;
    // The knock is added to the ball's present motion. With speeds from 2 to 4 and a power of 0.5,
    // it adds 1 to 2 in a random direction.
    ball->SetVelocity(ball->velocity() + engine::Vec2{std::cos(angle), std::sin(angle)} * speed);
  }
}

void SlotMachine::SetShadowAlpha(float alpha) {
  if (shadow) shadow->SetAlpha(alpha);
}

void SlotMachine::PutAway() {
  if (!picture_) return;
  picture_->SetLocalScale(pictureScale_);
  picture_->object().SetActive(false);
  // The home was saved in the parent's space, so it is turned into a world position first; a
  // picture without a parent uses it as it is.
  PlaceAt(*picture_,
          picture_->parent() ? picture_->parent()->TransformPoint(pictureHome_) : pictureHome_);
  picture_ = nullptr;
}

}  // namespace MinigamesDemo

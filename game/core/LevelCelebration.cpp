/*
 * Runs the show as one chain of awaited steps: Play records the end state and starts Celebrate,
 * which waits for the map, flies the stars, hops the avatar and pops the next level's button, then
 * calls Finish. Over drives the animations frame by frame. Skip stops the chain wherever it is and
 * calls the same Finish, so both ways out leave the same picture and give the map its touches
 * back.
 */
#include "game/core/LevelCelebration.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"

namespace com::Orblin::Verdanta::Core {
namespace {

// The map slides in first.
constexpr double kMapIn = 0.6;
// Seconds. With three stars and a counter icon a full run takes about 0.6 + 3 * (0.25 + 0.55 +
// 0.15) + 0.8 + 0.45 = 4.7.
constexpr double kPop = 0.25;
constexpr double kFlight = 0.55;
constexpr double kCounterPunch = 0.15;
constexpr double kCheer = 0.8;
constexpr double kOpen = 0.45;
constexpr float kArcHeight = 140;
constexpr float kHopHeight = 40;

void SetScale(engine::Transform& transform, float scale) {
  transform.SetLocalScale({scale, scale, 1});
}

// Calls `step` with the share of `seconds` gone, from just above 0 to 1, one frame at a time.
template <class Step>
engine::Sequence Over(engine::World& world, double seconds, Step step) {
  // The clamp makes the last share exactly 1 whatever the frame time: over 0.25 s with frames of
  // 0.1 s, `step` gets 0.4, 0.8 and 1.
  for (double t = 0; t < seconds;) {
    t += world.clock().deltaTime();
    step(static_cast<float>(std::min(t / seconds, 1.0)));
    co_await engine::NextFrame();
  }
}

}  // namespace

void LevelCelebration::Play(engine::RectTransform& wonLevel, int stars, int totalStars,
                            int newStars, engine::RectTransform* avatar,
                            engine::RectTransform* nextLevel) {
  // A running show is finished first, while avatar_ and nextLevel_ are still its own; otherwise
  // avatarHome_ could be read from an avatar in mid-hop.
  if (playing_) Skip();
  totalStars_ = totalStars;
  // With 12 stars in total and 2 of them new, the counter starts at 10.
  counted_ = totalStars - newStars;
  avatar_ = avatar;
  nextLevel_ = nextLevel;
  if (avatar) avatarHome_ = avatar->anchoredPositionValue();
  playing_ = true;
  ShowCount(counted_);
  if (GameController* controller = GameController::Instance.get()) controller->BlockUI(true);
  running_ = StartSequence(Celebrate(&wonLevel, stars));
}

// Any tap ends it: the map's blocker keeps the tap from opening a level as well.
void LevelCelebration::OnUpdate() {
  if (!playing_) return;
  const engine::Input* input = world().FindService<engine::Input>();
  if (input && input->pointerDown()) Skip();
}

void LevelCelebration::Skip() {
  StopSequence(running_);
  Finish();
}

// The places are read once the map is in: it slides in as the celebration starts.
engine::Sequence LevelCelebration::Celebrate(engine::Ref<engine::RectTransform> wonLevel,
                                             int stars) {
  co_await engine::WaitSeconds(kMapIn);
  // The button may be gone after the wait; Finish still has to run to lift the blocker.
  if (!wonLevel) {
    Finish();
    co_return;
  }
  const engine::Vec2 from = wonLevel->screenPosition();
  const engine::Vec2 to = starCounter ? starCounter->screenPosition() : from;
  for (int i = 0; i < stars && i < static_cast<int>(flyingStars.size()); ++i) {
    if (engine::Image* star = flyingStars[static_cast<size_t>(i)].get())
      co_await FlyStar(*star, from, to);
  }
  if (openSound && nextLevel_) openSound->Play();
  co_await Cheer();
  co_await PopOpen();
  Finish();
}

engine::Sequence LevelCelebration::FlyStar(engine::Image& star, engine::Vec2 from,
                                           engine::Vec2 to) {
  engine::Transform& picture = star.transform();
  auto* rect = star.GetComponent<engine::RectTransform>();
  star.object().SetActive(true);
  if (rect) rect->SetScreenPosition(from);
  co_await Over(world(), kPop, [&](float t) {
    SetScale(picture, 1.3f * engine::Evaluate(engine::Ease::OutBack, t));
  });
  co_await Over(world(), kFlight, [&](float t) {
    const float along = engine::Evaluate(engine::Ease::InOutQuad, t);
    // The sine is 0 at both ends and 1 halfway, so the arc adds 140 in the middle and nothing at
    // the landing.
    const engine::Vec2 lift{0, kArcHeight * std::sin(std::numbers::pi_v<float> * along)};
    if (rect) rect->SetScreenPosition(engine::Vec2::Lerp(from, to, along) + lift);
    SetScale(picture, 1.3f - 0.7f * along);
  });
  star.object().SetActive(false);
  if (starSound) starSound->Play();
  // More stars can fly than are new: with 3 flying and 2 new, the third leaves the number alone.
  if (counted_ < totalStars_) ShowCount(++counted_);
  if (starCounter) {
    co_await Over(world(), kCounterPunch,
                  [&](float t) { SetScale(starCounter->transform(), 1.25f - 0.25f * t); });
  }
}

// The avatar hops twice on its new level.
engine::Sequence LevelCelebration::Cheer() {
  if (!avatar_) co_return;
  co_await Over(world(), kCheer, [&](float t) {
    if (!avatar_) return;
    // Touches 0 at t = 0, 0.5 and 1 and peaks at 0.25 and 0.75, which makes the two hops.
    const float hop = std::abs(std::sin(2 * std::numbers::pi_v<float> * t));
    avatar_->SetAnchoredPosition(avatarHome_ + engine::Vec2{0, kHopHeight * hop});
  });
}

engine::Sequence LevelCelebration::PopOpen() {
  if (!nextLevel_) co_return;
  co_await Over(world(), kOpen, [&](float t) {
    if (nextLevel_) SetScale(nextLevel_->transform(), engine::Evaluate(engine::Ease::OutBack, t));
  });
}

void LevelCelebration::ShowCount(int count) {
  if (starCounterText) starCounterText->SetText(std::to_string(count));
}

// Sets end values outright, so it can be called from any point of the show, even halfway through a
// flight or a punch.
void LevelCelebration::Finish() {
  for (const auto& star : flyingStars) {
    if (star) star->object().SetActive(false);
  }
  ShowCount(totalStars_);
  if (starCounter) SetScale(starCounter->transform(), 1);
  if (avatar_) avatar_->SetAnchoredPosition(avatarHome_);
  if (nextLevel_) SetScale(nextLevel_->transform(), 1);
  // Only a running show holds the blocker, so a Skip while idle does not lift a block set
  // elsewhere.
  if (playing_) {
    if (GameController* controller = GameController::Instance.get()) controller->BlockUI(false);
  }
  playing_ = false;
}

}  // namespace com::Orblin::Verdanta::Core

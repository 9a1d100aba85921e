#include "game/rewards/RegisterRewardsComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurveField.h"
#include "engine/core/GradientField.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/ClawCraneButton.h"
#include "game/rewards/Demo.h"
#include "game/rewards/Flare.h"
#include "game/rewards/FortuneWheel.h"
#include "game/rewards/FortuneWheelCanvasHolder.h"
#include "game/rewards/FortuneWheelRewardWindow.h"
#include "game/rewards/RewardWindow.h"
#include "game/rewards/Rotator.h"
#include "game/rewards/SlotMachine.h"
#include "game/rewards/Smoke.h"
#include "game/rewards/Spawner.h"
#include "game/rewards/SpinWheelUI_Manager.h"

namespace {

void RegisterGate(engine::ComponentRegistry& registry) {
  using G = SpinWheelUI_Manager;
  registry.Register<G>("SpinWheelUI_Manager")
      .Field("levelsToActivate", &G::levelsToActivate, "completed levels that earn a spin")
      .Field("uiActiveAnim", &G::uiActiveAnim,
             "the open button's call to spin, while the gate is open")
      .Field("spinwheelHolder", &G::spinwheelHolder,
             "shown with the wheel; its first child closes it")
      .Field("spinWheelPrefab", &G::spinWheelPrefab,
             "the wheel's template, FortuneWheel at its root")
      .Field("sliderIamage", &G::sliderIamage, "filled image: progress towards the next spin")
      .Handler("LevelWon", &G::LevelWon)
      .Handler("OmOpenWheelButtonPressed", &G::OmOpenWheelButtonPressed)
      .Handler("OnCloseButtonPressed", &G::OnCloseButtonPressed)
      .Handler("OnSpinButtonPressed", &G::OnSpinButtonPressed);
}

void RegisterWheel(engine::ComponentRegistry& registry) {
  using W = MinigamesDemo::FortuneWheel;
  registry.Register<W>("FortuneWheel")
      .Field("onRotationComplete", &W::onRotationComplete, "called when the wheel stops")
      .Field("lanterns", &W::lanterns, "animator with the states \"Idle\" and \"Win\"")
      .Field("rotationRoot", &W::rotationRoot, "what turns")
      .Field("items", &W::items, "the sectors, clockwise from the pointer at rest")
      .Field("minAngle", &W::minAngle, "least total turn, degrees")
      .Field("maxAngle", &W::maxAngle, "greatest total turn, degrees")
      .Field("rotationSpeed", &W::rotationSpeed, "mean speed, degrees per second")
      .Field("appearDelay", &W::appearDelay, "seconds between sectors on entrance")
      .Field("itemShowDelay", &W::itemShowDelay, "seconds from a sector's highlight to its content")
      .Field("itemScaleAmount", &W::itemScaleAmount, "scale of the winner's image after its pulse")
      .Field("itemScaleDuration", &W::itemScaleDuration, "seconds of the winner's pulse")
      .Field("spinCurve", &W::spinCurve, "progress (0..1) to fraction of the turn done")
      .Field("rotationSource", &W::rotationSource, "plays the tick")
      .Field("pinHolder", &W::pinHolder, "the pointer's flick, restarted at each tick")
      .Field("angleToProduceSound", &W::angleToProduceSound, "degrees between ticks")
      .Field("closeButton", &W::closeButton, "replaced on enable by the holder's first child")
      .Field("starParticles", &W::starParticles, "played after the prize")
      .Field("spinButton", &W::spinButton, "shown while a spin is owed")
      .Field("sliderHolder", &W::sliderHolder, "progress bar, shown while the gate is closed")
      .Field("sliderImage", &W::sliderImage, "the bar's fill")
      .Field("sliderText", &W::sliderText,
             "\"Completed 2 of 5\"; kept as authored in other languages")
      .Field("rewardWindow", &W::rewardWindow, "the prize window")
      .Field("rewardTExt", &W::rewardTExt, "the prize's number of stars")
      .Handler("Spin", &W::Spin)
      .Handler("OnItemChossenValue", &W::OnItemChossenValue)
      .Handler("OnCloseRewardButtonPressed", &W::OnCloseRewardButtonPressed)
      .Handler("OnLanguageChanged", &W::OnLanguageChanged);
}

void RegisterFades(engine::ComponentRegistry& registry) {
  using H = FortuneWheelCanvasHolder;
  registry.Register<H>("FortuneWheelCanvasHolder")
      .Field("timeAll", &H::timeAll, "seconds of each fade")
      .Field("canvasGroup", &H::canvasGroup, "the faded group; the one on this object when empty")
      .Handler("Disappear", &H::Disappear);
  using R = FortuneWheelRewardWindow;
  registry.Register<R>("FortuneWheelRewardWindow")
      .Field("collectButton", &R::collectButton, "takes the prize")
      .Field("fortuneWheelCanvasHolder", &R::fortuneWheelCanvasHolder, "faded out after collecting")
      .Field("group", &R::group, "the window's own group")
      .Field("fadeTime", &R::fadeTime, "seconds of each fade")
      .Field("valueText", &R::valueText, "\"+amount\"")
      .Field("noVideoText", &R::noVideoText, "\"+amount\" as well")
      .Handler("ShowValueReward", &R::ShowValueReward)
      .Handler("OnCollectRewardButton", &R::OnCollectRewardButton)
      .Handler("OnDoubleYourWheelCoins", &R::OnDoubleYourWheelCoins);
}

// The slot machine, its reward window, and the decorations of its scene.

using namespace MinigamesDemo;

void RegisterMachine(engine::ComponentRegistry& registry) {
  using S = SlotMachine;
  registry.Register<S>("SlotMachine")
      .Field("onRewardDroppedOff", &S::onRewardDroppedOff, "called when the prize has landed")
      .Field("options", &S::options, "the prizes, each {Visuals: its picture}")
      .Field("shufflesCount", &S::shufflesCount, "knocks of a draw")
      .Field("shufflesInterval", &S::shufflesInterval, "seconds between knocks")
      .Field("minShuffleSpeed", &S::minShuffleSpeed, "least speed a knock adds, units per second")
      .Field("maxShuffleSpeed", &S::maxShuffleSpeed, "most speed a knock adds")
      .Field("powerOverIteration", &S::powerOverIteration, "knock strength over the draw, 0..1")
      .Field("dropAnimationCurve", &S::dropAnimationCurve, "share of the drop over its time")
      .Field("dropSpeed", &S::dropSpeed, "drops a second")
      .Field("startDropPosition", &S::startDropPosition, "where the prize comes out")
      .Field("endDropPosition", &S::endDropPosition, "where it lands")
      .Field("shadow", &S::shadow, "the landing spot's shadow")
      .Field("shadowAlphaOverDrop", &S::shadowAlphaOverDrop, "the shadow's alpha over the drop")
      .Field("rewardWindow", &S::rewardWindow, "presents the prize")
      .Field("shuffleSource", &S::shuffleSource, "plays the knocks")
      .Field("hitSound", &S::hitSound, "one knock")
      .Field("minShuffleInterval", &S::minShuffleInterval, "least seconds between knock sounds")
      .Field("maxShuffleInterval", &S::maxShuffleInterval, "most seconds between knock sounds")
      .Field("minShufflePitch", &S::minShufflePitch, "lowest pitch of a knock")
      .Field("maxShufflePitch", &S::maxShufflePitch, "highest pitch of a knock")
      .Handler("Engage", &S::Engage);
  using W = RewardWindow;
  registry.Register<W>("RewardWindow")
      .Field("onShown", &W::onShown, "called as a prize is shown")
      .Field("onRewardAnimation", &W::onRewardAnimation, "called as the prize arrives")
      .Field("rewardTargetPosition", &W::rewardTargetPosition, "where the prize goes, and its size")
      .Field("moveDuration", &W::moveDuration, "seconds of the prize's flight")
      .Field("animationDuration", &W::animationDuration, "seconds of its \"Get reward\"")
      .Field("group", &W::group, "the window")
      .Field("shineGroup", &W::shineGroup, "the shine behind the prize")
      .Field("shineGroupAppearDuration", &W::shineGroupAppearDuration, "seconds of its fade")
      .Field("flares", &W::flares, "shown with the shine")
      .Handler("Hide", &W::Hide)
      .Handler("ShowValueReward", &W::ShowValueReward);
}

void RegisterDecorations(engine::ComponentRegistry& registry) {
  using F = Flare;
  registry.Register<F>("Flare")
      .Field("maxPositionRadiusVectorLength", &F::maxPositionRadiusVectorLength,
             "how far from its parent's origin it drifts")
      .Field("minMovementDuration", &F::minMovementDuration, "seconds, least, of one drift")
      .Field("maxMovementDuration", &F::maxMovementDuration, "seconds, most, of one drift")
      .Field("minMovementSpeed", &F::minMovementSpeed, "least speed")
      .Field("maxMovementSpeed", &F::maxMovementSpeed, "most speed")
      .Field("rotationSpeed", &F::rotationSpeed, "degrees per second")
      .Field("alphaOverLifeTime", &F::alphaOverLifeTime, "alpha over game time");
  using M = Smoke;
  registry.Register<M>("Smoke")
      .Field("smokeParticlesCount", &M::smokeParticlesCount, "puffs")
      .Field("smokePrototype", &M::smokePrototype, "one puff, a UI picture")
      .Field("minHeight", &M::minHeight, "least rise")
      .Field("maxHeight", &M::maxHeight, "most rise")
      .Field("minSize", &M::minSize, "least size")
      .Field("maxSize", &M::maxSize, "most size")
      .Field("minSpeed", &M::minSpeed, "least rises a second")
      .Field("maxSpeed", &M::maxSpeed, "most rises a second")
      .Field("spawnShift", &M::spawnShift, "how far from the prototype a puff may start")
      .Field("colorOverRatio", &M::colorOverRatio, "colour over the rise")
      .Field("sizeOverRatio", &M::sizeOverRatio, "size over the rise, times the puff's size");
  using P = Spawner;
  registry.Register<P>("Spawner")
      .Field("spawnPrototype", &P::spawnPrototype, "copied, then hidden")
      .Field("spawnDelay", &P::spawnDelay, "seconds after each copy")
      .Field("spawnCount", &P::spawnCount, "copies");
  registry.Register<Rotator>("Rotator").Field("rotationSpeed", &Rotator::rotationSpeed,
                                              "degrees per second about its forward axis");
  using C = ClawCraneButton;
  registry.Register<C>("ClawCraneButton")
      .Field("animator", &C::animator, "triggers \"Pressed\" and \"Normal\"")
      .Field("onClick", &C::onClick, "called on each press");
  registry.Register<Demo>("Demo").Field("demoItems", &Demo::demoItems,
                                        "{ItemButton, ItemObject}: the button shows the object");
}

}  // namespace

void RegisterRewardsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterGate(registry);
  RegisterWheel(registry);
  RegisterFades(registry);
  RegisterMachine(registry);
  RegisterDecorations(registry);
}

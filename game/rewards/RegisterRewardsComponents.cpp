/*
 * Binds the wheel, its gate and its fade components to names in the global component registry, so
 * that authored data can set their fields and call their handlers. RegisterRewardsComponents is
 * the entry point; it passes one registry to three private helpers and then registers the slot
 * machine's components. The names are plain strings, independent of the C++ members: renaming a
 * member leaves them alone, while changing a string, odd spelling included, cuts off data that
 * uses it. The engine includes complete types that the component headers only forward-declare.
 */
#include "game/rewards/RegisterRewardsComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurveField.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/rewards/FortuneWheel.h"
#include "game/rewards/FortuneWheelCanvasHolder.h"
#include "game/rewards/FortuneWheelRewardWindow.h"
#include "game/rewards/RegisterSlotMachineComponents.h"
#include "game/rewards/SpinWheelUI_Manager.h"

namespace {

// The first child of spinwheelHolder is also what FortuneWheel::OnEnable takes as its close
// button, so the order of the holder's children matters to both classes. OnSpinButtonPressed is a
// handler here, yet FortuneWheel also calls it directly once a prize has been paid.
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

// Members set at run time, such as spinCoroutine and spinWheelUI_Manager, are left out, as is
// PrepareWheel. A sector's own fields are listed in WheelItem::VisitFields, so a new one has to be
// added there. spinCurve also decides where the wheel stops: if it ends at 0.9, a 720 degree turn
// rests at 648, and the sector found there is paid. OnItemChossenValue is a handler so that a
// sector's OnChoosen can reach it with that sector's number of stars.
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

// The two fade lengths are separate fields: with the defaults of 0.5 and 0.7 seconds, a window and
// a screen that start fading together end 0.2 seconds apart. Valuecollected is not registered, so
// it cannot be authored.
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

}  // namespace

// Has to run before anything looks these names up. It covers the slot machine too, so a separate
// call to RegisterSlotMachineComponents would register those names a second time.
void RegisterRewardsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterGate(registry);
  RegisterWheel(registry);
  RegisterFades(registry);
  RegisterSlotMachineComponents();
}

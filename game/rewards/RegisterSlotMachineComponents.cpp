/*
 * Binds the slot machine, its reward window and the scene's decorations to names in the global
 * component registry, with a short help text for each field. RegisterSlotMachineComponents fetches
 * the registry and hands it to two private helpers, one for the machine and its window, one for
 * the decorations. As with the wheel, the strings are the link to authored data and have to stay
 * as they are when members are renamed. The order of the registrations carries no data from one to
 * the next.
 */
#include "game/rewards/RegisterSlotMachineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurveField.h"
#include "engine/core/GradientField.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/rewards/ClawCraneButton.h"
#include "game/rewards/Demo.h"
#include "game/rewards/Flare.h"
#include "game/rewards/RewardWindow.h"
#include "game/rewards/Rotator.h"
#include "game/rewards/SlotMachine.h"
#include "game/rewards/Smoke.h"
#include "game/rewards/Spawner.h"

namespace {

using namespace MinigamesDemo;

// Two pairs of names are easily confused: shufflesInterval spaces the knocks themselves, while
// minShuffleInterval and maxShuffleInterval space their sounds. dropSpeed is a rate and not a
// length, so 2 drops a second means a drop of half a second.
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
  // A different component from the wheel's FortuneWheelRewardWindow, though both offer a handler
  // called ShowValueReward; only the component name tells them apart. Its timings are lengths in
  // seconds, unlike the machine's dropSpeed, so a larger value makes them slower.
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
  // Speed and duration are drawn separately. At the default maxima a drift covers 250 * 6 = 1500
  // units, three times the default radius of 500, so it can turn back at the rim more than once.
  // alphaOverLifeTime is read at game time plus a random shift, not at the flare's own age, so the
  // curve is sampled far beyond its first seconds.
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
  // Speeds count whole rises, so at 0.5 a puff takes 2 seconds whatever its height. sizeOverRatio
  // is a factor: 0.5 on a puff of size 40 gives 20.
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
  // The delay follows a copy instead of preceding it: with 3 copies and 0.2 seconds, the last
  // comes about 0.4 seconds after the first.
  registry.Register<P>("Spawner")
      .Field("spawnPrototype", &P::spawnPrototype, "copied, then hidden")
      .Field("spawnDelay", &P::spawnDelay, "seconds after each copy")
      .Field("spawnCount", &P::spawnCount, "copies");
  // Flare already turns itself by its own rotationSpeed, so a Rotator on the same object would add
  // a second turn.
  registry.Register<Rotator>("Rotator").Field("rotationSpeed", &Rotator::rotationSpeed,
                                              "degrees per second about its forward axis");
  using C = ClawCraneButton;
  // onClick runs after the "Pressed" trigger and before the release sequence starts. The press
  // itself arrives through PointerDownHandler, so no handler is registered.
  registry.Register<C>("ClawCraneButton")
      .Field("animator", &C::animator, "triggers \"Pressed\" and \"Normal\"")
      .Field("onClick", &C::onClick, "called on each press");
  // Demo changes nothing until the first click, so the objects' authored visibility stands until
  // then. An object should belong to one item only: Show goes through the list in order, and the
  // last item naming a shared object decides whether it is visible.
  registry.Register<Demo>("Demo").Field("demoItems", &Demo::demoItems,
                                        "{ItemButton, ItemObject}: the button shows the object");
}

}  // namespace

// RegisterRewardsComponents already calls this as its last step.
void RegisterSlotMachineComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterMachine(registry);
  RegisterDecorations(registry);
}

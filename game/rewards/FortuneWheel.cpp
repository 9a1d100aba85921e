/*
 * Runs one opening of the wheel as a set of sequences. OnEnable looks up the gate and the language
 * and starts the entrance; PrepareWheel then decides between the spin button and the progress bar.
 * Spin starts Spinning, which turns the root along spinCurve, derives the winner from the resting
 * angle, pulses it and invokes its OnChoosen. PrepareWheel has to come before Spin, because
 * spinAllowed_ starts false.
 */
#include "game/rewards/FortuneWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/localization/LocalizationManager.h"
#include "game/rewards/SpinWheelUI_Manager.h"
#include "game/settings/SoundSubscriber.h"

namespace MinigamesDemo {
namespace {

using com::Orblin::Verdanta::Core::GameController;
using Varnox::Localization::LocalizationManager;

// This helper and the two below skip an unset target, so a template may leave such parts out.
void SetScale(engine::Component* component, float scale) {
  if (component) component->transform().SetLocalScale({scale, scale, 1});
}

void SetShown(const engine::Ref<engine::Object>& target, bool shown) {
  if (engine::Object* object = target.get()) object->SetActive(shown);
}

void PlayState(const engine::Ref<engine::Animator>& animator, const char* state) {
  if (engine::Animator* found = animator.get()) found->Play(state);
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void FortuneWheel::OnEnable() {
  // The close button lives in the holder, outside the template, as the holder's first child.
  if (engine::Transform* parent = transform().parent(); parent && parent->childCount() > 0)
    closeButton = &parent->GetChild(0)->object();
  SetShown(closeButton, true);
  const GameController* controller = GameController::Instance.get();
  const engine::Object* gate = controller ? controller->GetSpinManager() : nullptr;
  spinWheelUI_Manager = gate ? gate->GetComponent<SpinWheelUI_Manager>() : nullptr;
  // Stops a Preparation begun earlier as well as an old entrance, so PrepareWheel must follow the
  // enabling.
  StopAllSequences();
  StartSequence(Appear());
  if (const LocalizationManager* manager = LocalizationManager::Instance.get())
    CurrentLocalizedLang = manager->GetLocal();
  LocalizationManager::OnLocalizaionChanged.Add(this, &FortuneWheel::OnLanguageChanged);
}

void FortuneWheel::OnDisable() {
  // Undoes the Add in OnEnable; the event is static and would otherwise go on calling a disabled
  // wheel.
  LocalizationManager::OnLocalizaionChanged.Remove(this, &FortuneWheel::OnLanguageChanged);
}

void FortuneWheel::OnLanguageChanged(std::string value) {
  CurrentLocalizedLang = std::move(value);
}

// --- Entrance and preparation ------------------------------------------------------------------

engine::Sequence FortuneWheel::Appear() {
  PlayState(lanterns, "Idle");
  for (WheelItem& item : items) {
    SetScale(item.Image(), 0);
    SetScale(item.Text(), 0);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    PlayState(items[i].appearFX, "Highlight appear");
    // Not awaited, so reveals overlap the next highlight if itemShowDelay is the longer. With the
    // default delays, sector 2 is highlighted at about 0.5 seconds and shows its content at about
    // 0.6.
    StartSequence(ShowItem(i));
    co_await engine::WaitSeconds(appearDelay);
  }
}

engine::Sequence FortuneWheel::ShowItem(size_t index) {
  co_await engine::WaitSeconds(itemShowDelay);
  SetScale(items[index].Image(), 1);
  SetScale(items[index].Text(), 1);
}

void FortuneWheel::PrepareWheel(bool canSpin, int barLevel, int totalLevel) {
  // Set here and not in the sequence, which waits a frame first, so a Spin in the same frame
  // already sees it.
  spinAllowed_ = canSpin;
  StartSequence(Preparation(canSpin, barLevel, totalLevel));
}

engine::Sequence FortuneWheel::Preparation(bool canSpin, int barLevel, int totalLevel) {
  co_await engine::NextFrame();
  SetShown(spinButton, canSpin);
  SetShown(sliderHolder, !canSpin);
  if (canSpin) co_return;
  // 2 levels of 5 fill 0.4 of the bar; without the casts, integer division would give 0.
  if (sliderImage)
    sliderImage->SetFillAmount(static_cast<float>(barLevel) / static_cast<float>(totalLevel));
  engine::TextLabel* label = sliderText.get();
  if (!label) co_return;
  const std::string done = std::to_string(barLevel), total = std::to_string(totalLevel);
  if (CurrentLocalizedLang == "EN") {
    label->SetText("Completed " + done + " of " + total);
  } else if (CurrentLocalizedLang == "AR") {
    label->SetText("أكملت " + done + " من " + total);
  }
}

// --- The spin ----------------------------------------------------------------------------------

void FortuneWheel::Spin() {
  // One spin per opening of an open gate: a second spin would pay a second prize.
  if (!spinAllowed_ || spun_) {
    engine::Log::Info("FortuneWheel: no spin left in this opening");
    return;
  }
  // Tested before spun_ is set, so a wheel refused here has not used up its spin. SectorAt needs
  // at least one sector, and Spinning reads the root's rotation without a test of its own.
  if (items.empty() || !rotationRoot) {
    engine::Log::Error("FortuneWheel: \"" + object().Path() +
                       "\" needs its sectors and its rotation root to spin");
    return;
  }
  spun_ = true;
  SetShown(spinButton, false);
  spinCoroutine = StartSequence(Spinning());
}

int FortuneWheel::SectorAt(float z0, float turn, int sectors) {
  // fmod keeps the sign of its input, so 360 is added and the result folded again: -30 becomes
  // 330. With 8 sectors of 45 degrees, that is index 7.
  const float s = std::fmod(std::fmod(z0 + turn, 360.0f) + 360.0f, 360.0f);
  const int index = static_cast<int>(s / (360.0f / static_cast<float>(sectors)));
  // Rounding in the division can give `sectors` itself for an angle just under 360.
  return std::clamp(index, 0, sectors - 1);
}

engine::Sequence FortuneWheel::Spinning() {
  SetShown(closeButton, false);
  PlayState(lanterns, "Idle");
  // Nothing makes a spin wait for the entrance, so some images may still be at scale 0.
  for (WheelItem& item : items) SetScale(item.Image(), 1);
  targetAngle_ = engine::Random::Shared().Range(minAngle, maxAngle);

  const engine::Quat initial = rotationRoot->rotation();
  float t = 0, angle = 0, previousAngle = 0;
  float ticksLeft = angleToProduceSound;
  while (t <= 1) {
    // Dividing by the target makes the spin last targetAngle_ / rotationSpeed seconds: 720 degrees
    // at 50 a second take about 14.4. The loop ends after a pass with t above 1, so the resting
    // angle is the curve's value slightly past 1.
    t += static_cast<float>(world().clock().deltaTime()) * rotationSpeed / targetAngle_;
    angle = spinCurve.Evaluate(t) * targetAngle_;
    ticksLeft -= std::abs(angle - previousAngle);
    // At most one tick a frame: with the default 5 degrees, a frame that turns 12 plays one tick
    // and starts counting from 5 again, dropping the excess.
    if (ticksLeft <= 0) {
      if (rotationSource) rotationSource->Play();
      ticksLeft = angleToProduceSound;
      Vibration::Vibrate(15);
      if (pinHolder) pinHolder->Restart();
    }
    previousAngle = angle;
    // Tested again because the root may go away between frames. Each rotation is built from the
    // initial one, so rounding errors do not pile up.
    if (rotationRoot)
      rotationRoot->SetRotation(initial * engine::Quat::AngleAxis(angle, {0, 0, 1}));
    co_await engine::NextFrame();
  }
  onRotationComplete.Invoke();
  PlayState(lanterns, "Win");

  // Where the wheel came to rest, not where it was aimed: an authored curve that does not end
  // at 1 would otherwise pay a sector the child cannot see under the pointer.
  const int winner = SectorAt(initial.EulerAngles().z, angle, static_cast<int>(items.size()));
  co_await Pulse(static_cast<size_t>(winner));
  // From here the handle reads empty although the prize is still to be paid, so it cannot tell
  // whether the spin has finished.
  spinCoroutine = {};
  co_await engine::WaitSeconds(0.75);
  items[static_cast<size_t>(winner)].OnChoosen.Invoke();
  // The gate is told after the prize callbacks have run, not when the spin button is pressed.
  if (SpinWheelUI_Manager* gate = spinWheelUI_Manager.get()) gate->OnSpinButtonPressed();
  co_await engine::WaitSeconds(0.5);
  if (starParticles) starParticles->Play();
}

engine::Sequence FortuneWheel::Pulse(size_t index) {
  float elapsed = 0;
  while (elapsed <= itemScaleDuration) {
    // The scale goes from 1 towards itemScaleAmount, 1.05 halfway to 1.1, and is not brought back
    // afterwards. A duration of 0 goes straight to the full amount.
    const float t = itemScaleDuration > 0 ? elapsed / itemScaleDuration : 1.0f;
    SetScale(items[index].Image(), 1 + (itemScaleAmount - 1) * t);
    elapsed += static_cast<float>(world().clock().deltaTime());
    co_await engine::NextFrame();
  }
}

// --- The prize ---------------------------------------------------------------------------------

void FortuneWheel::OnItemChossenValue(int value) {
  if (rewardTExt) rewardTExt->SetText(std::to_string(value));
  // Each call pays; what limits an opening to one prize is spun_ in Spin.
  if (GameController* controller = GameController::Instance.get()) controller->AddBonusStars(value);
  SetShown(rewardWindow, true);
}

void FortuneWheel::OnCloseRewardButtonPressed() {
  StartSequence(CloseReward());
}

engine::Sequence FortuneWheel::CloseReward() {
  Vibration::Vibrate(30);
  com::Orblin::Verdanta::Core::SoundSubscriber::PlaySharedClick();
  if (engine::Object* window = rewardWindow.get())
    world().Service<engine::TweenSystem>().Scale(window->transform(), {0, 0, 0}, 0.6f);
  // Half of the window's 0.6 second shrink, so the close button returns while the window is still
  // closing.
  co_await engine::WaitSeconds(0.3);
  SetShown(closeButton, true);
}

// --- Lookups -----------------------------------------------------------------------------------

FortuneWheel::WheelItem* FortuneWheel::GetWheelItem(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return &items[static_cast<size_t>(index)];
}

FortuneWheel::WheelItem* FortuneWheel::GetWheelItem(const std::string& id) {
  auto found = std::find_if(items.begin(), items.end(),
                            [&id](const WheelItem& item) { return item.id == id; });
  // When ids repeat, the first match wins. Both lookups return pointers into items, which resizing
  // the vector invalidates.
  return found == items.end() ? nullptr : &*found;
}

}  // namespace MinigamesDemo

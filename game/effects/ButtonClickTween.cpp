#include "game/effects/ButtonClickTween.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventSystem.h"

namespace com::Orblin::Verdanta::Core {

void ButtonClickTween::OnCreate() {
  auto* button = object().GetComponent<engine::Button>();
  if (!button) return;
  // The button outlives a destroyed press animation, so the listener checks it is still here.
  button->onClick.AddListener([this, life = lifeline()] {
    if (life->alive) Press();
  });
}

void ButtonClickTween::Press() {
  blocking_ = blockUI;
  SetUiEnabled(!blockUI);
  const engine::Vec3 rest = transform().localScale();
  auto& tweens = world().Service<engine::TweenSystem>();
  const float half = duration / 2;
  tweens.Scale(transform(), target, half).SetEase(easing);
  tweens.Scale(transform(), rest, half).SetDelay(half).OnComplete([this, life = lifeline()] {
    if (life->alive) Finish();
  });
}

void ButtonClickTween::Finish() {
  blocking_ = false;
  SetUiEnabled(true);
  onClick.Invoke();
}

// A press cut short (its scene unloading) must not leave every UI input switched off.
void ButtonClickTween::OnDestroy() {
  if (blocking_) SetUiEnabled(true);
}

void ButtonClickTween::SetUiEnabled(bool enabled) {
  if (auto* events = world().FindService<engine::UiEventSystem>()) events->SetEnabled(enabled);
}

}  // namespace com::Orblin::Verdanta::Core

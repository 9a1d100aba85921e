/*
 * Keeps a list of enabled animators and advances it once per frame, and hands out parsed
 * controllers from a cache keyed by name. Add puts an animator on the list and sets its
 * registered_ flag; Step advances the list, then drops dead or disabled entries and clears the
 * flag of those still alive, so a later Add can list them again.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Install(World& world) {
  // Returning early also avoids a second phase hook, which would step the animators twice a frame.
  if (AnimatorSystem* existing = world.FindService<AnimatorSystem>()) return *existing;
  auto system = std::make_shared<AnimatorSystem>(world);
  AnimatorSystem& result = *system;
  world.SetService(system);
  world.AddPhaseHook(FramePhase::Animation, [&result] { result.Step(); });
  return result;
}

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(const std::string& name,
                                                                     std::string_view asker) {
  auto found = controllers_.find(name);
  if (found != controllers_.end()) return found->second;
  std::shared_ptr<const AnimatorController> controller;
  if (const auto asset = world_.Service<AssetStore>().Read("animations/" + name + ".json",
                                                           {"Animator controller", name, asker}))
    controller = AnimatorController::Parse(asset->bytes, asset->source);
  // A failed load is stored as null too, so asking again neither reads the file nor logs.
  controllers_.emplace(name, controller);
  return controller;
}

void AnimatorSystem::Add(Animator& animator) {
  if (animator.registered_) return;
  animator.registered_ = true;
  animators_.emplace_back(animator);
}

void AnimatorSystem::Step() {
  const double gameDelta = world_.clock().deltaTime();
  const double realDelta = world_.clock().unscaledDeltaTime();
  // Indexing with a size read anew each pass stays valid if Advance leads to an Add that
  // reallocates the vector.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* animator = animators_[i].get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    world_.Guard(animator, "Advance",
                 [&] { animator->Advance(animator->realTime ? realDelta : gameDelta); });
  }
  // Sweeping after the loop keeps entries from shifting under the index.
  std::erase_if(animators_, [](const Ref<Animator>& ref) {
    Animator* animator = ref.get();
    if (animator && animator->isActiveAndEnabled()) return false;
    if (animator) animator->registered_ = false;
    return true;
  });
}

}  // namespace engine

/*
 * Keeps the list of running animators of a world and a cache of the controllers they play. Install
 * makes the system a service of the world and hooks Step into the Animation phase. Animators enter
 * the list through Add and are dropped by Step once they are gone or inactive, with `registered_`
 * on the animator mirroring its place in the list.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Install(World& world, std::vector<std::filesystem::path> folders) {
  if (AnimatorSystem* existing = world.FindService<AnimatorSystem>()) {
    // New folders go behind the existing ones, so on equal file names the earlier folder keeps
    // winning.
    existing->folders_.insert(existing->folders_.end(), folders.begin(), folders.end());
    return *existing;
  }
  auto system = std::make_shared<AnimatorSystem>(world, std::move(folders));
  AnimatorSystem& result = *system;
  world.SetService(system);
  // The hook holds a plain reference, so it relies on the world keeping the service alive for as
  // long as the hook can run.
  world.AddPhaseHook(FramePhase::Animation, [&result] { result.Step(); });
  return result;
}

AnimatorSystem::AnimatorSystem(World& world, std::vector<std::filesystem::path> folders)
    : world_(world), folders_(std::move(folders)) {}

std::shared_ptr<const AnimatorController> AnimatorSystem::Controller(const std::string& name) {
  auto found = controllers_.find(name);
  if (found != controllers_.end()) return found->second;
  std::shared_ptr<const AnimatorController> controller;
  // A name must be a bare file name; one with a path separator matches no folder and ends in the
  // log message below.
  const bool plain = !name.empty() && name.find('/') == std::string::npos &&
                     name.find('\\') == std::string::npos && name != "." && name != "..";
  const auto folder = std::find_if(folders_.begin(), folders_.end(), [&](const auto& path) {
    return plain && std::filesystem::exists(path / (name + ".json"));
  });
  if (folder != folders_.end()) {
    controller = AnimatorController::Load(*folder / (name + ".json"));
  } else {
    Log::Error("No animator controller '" + name + "' in the animation folders");
  }
  // Null results are cached too, which keeps a missing controller from being searched and logged
  // again. A folder added later therefore doesn't help a name that has already failed.
  controllers_.emplace(name, controller);
  return controller;
}

void AnimatorSystem::Add(Animator& animator) {
  // Guards against a second entry, which would advance the animator twice per frame.
  if (animator.registered_) return;
  animator.registered_ = true;
  animators_.emplace_back(animator);
}

void AnimatorSystem::Step() {
  const double gameDelta = world_.clock().deltaTime();
  const double realDelta = world_.clock().unscaledDeltaTime();
  // Goes by index and rereads the size, so an Add during Advance may grow the vector without
  // breaking the loop; the newcomer is stepped in the same frame.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* animator = animators_[i].get();
    if (!animator || !animator->isActiveAndEnabled()) continue;
    world_.Guard(animator, "Advance",
                 [&] { animator->Advance(animator->realTime ? realDelta : gameDelta); });
  }
  // Removal waits until the loop is over so that indices don't shift under it. Clearing
  // `registered_` is what lets a disabled animator be added again later.
  std::erase_if(animators_, [](const Ref<Animator>& ref) {
    Animator* animator = ref.get();
    if (animator && animator->isActiveAndEnabled()) return false;
    if (animator) animator->registered_ = false;
    return true;
  });
}

}  // namespace engine

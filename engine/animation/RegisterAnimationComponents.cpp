/*
 * Describes Animator to the global component registry, tying the names used in scene data to its
 * members and methods, so renaming a string here breaks scenes that use it.
 */
#include "engine/animation/RegisterAnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
  // The handler name "Play" maps to PlayState, unlike the others, which share their method's name.
  ComponentRegistry::Global()
      .Register<Animator>("Animator")
      .Field("controller", &Animator::controller, "controller file under assets/animations")
      .Field("parameters", &Animator::parameters,
             "parameter values to start with, by name (bools and triggers: not 0 sets them)")
      .Field("speed", &Animator::speed, "playback speed (1 = as authored)")
      .Field("realTime", &Animator::realTime, "ignore the time scale")
      .Handler("SetTrigger", &Animator::SetTrigger)
      .Handler("ResetTrigger", &Animator::ResetTrigger)
      .Handler("Play", &Animator::PlayState)
      .Handler("Stop", &Animator::Stop);
}

}  // namespace engine

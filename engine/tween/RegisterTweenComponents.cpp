/*
 * Fills two global registries so that authored data can refer to engine code by name. The tween
 * property table gets the transform values that a step may change, each as a getter and setter
 * pair. The component registry gets TweenAnimation with its fields and handlers. It has to run
 * before an animation with such steps starts, because steps look their property up by name at that
 * moment.
 */
#include "engine/tween/RegisterTweenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenProperties.h"

namespace engine {

void RegisterTweenComponents() {
  TweenProperties& properties = TweenProperties::Global();
  // Lookup is by exact, case-sensitive name. Binding takes the object's own transform, so it does
  // not fail for these five.
  properties.Register<Vec3, Transform>("position", "Transform", &Transform::position,
                                       &Transform::SetPosition);
  properties.Register<Vec3, Transform>("localPosition", "Transform", &Transform::localPosition,
                                       &Transform::SetLocalPosition);
  // The final true marks Euler angles, which lets a step with an absolute end value turn the short
  // way round.
  properties.Register<Vec3, Transform>("rotation", "Transform", &Transform::eulerAngles,
                                       &Transform::SetEulerAngles, true);
  properties.Register<Vec3, Transform>("localRotation", "Transform", &Transform::localEulerAngles,
                                       &Transform::SetLocalEulerAngles, true);
  properties.Register<Vec3, Transform>("localScale", "Transform", &Transform::localScale,
                                       &Transform::SetLocalScale);

  ComponentRegistry::Global()
      .Register<TweenAnimation>("TweenAnimation")
      .Field("id", &TweenAnimation::id, "the name game code restarts it by (\"Show\", \"Hide\")")
      .Field("steps", &TweenAnimation::steps, "the property changes, played together")
      .Field("playOnEnable", &TweenAnimation::playOnEnable, "restart whenever enabled")
      .Field("realTime", &TweenAnimation::realTime, "ignore the time scale (runs when paused)")
      .Field("onComplete", &TweenAnimation::onComplete, "called when every step has ended")
      .Handler("Restart", &TweenAnimation::Restart)
      .Handler("Play", &TweenAnimation::Play)
      .Handler("Pause", &TweenAnimation::Pause)
      .Handler("Stop", &TweenAnimation::Stop)
      .Handler("Complete", &TweenAnimation::Complete)
      .Handler("RestartById", &TweenAnimation::RestartById)
      .Handler("PlayById", &TweenAnimation::PlayById)
      .Handler("PauseById", &TweenAnimation::PauseById);
}

}  // namespace engine

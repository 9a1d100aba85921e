/*
 * Binds the effect components to the string names used to look them up, listing with each name the
 * fields that can be set and the handlers that can be called by name. RegisterEffectsComponents
 * fetches the global registry and passes it by reference through two helpers, one for canvas
 * animations and one for camera, pointer and scenery components. The helpers keep no state and do
 * not depend on each other's order. A public member absent from these lists is run-time state or
 * keeps its default unless code sets it.
 */
#include "game/effects/RegisterEffectsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/effects/AdjustSizeDelta.h"
#include "game/effects/ButtonClickTween.h"
#include "game/effects/CameraFollow.h"
#include "game/effects/CanvasGroubAlphaAnim.h"
#include "game/effects/CloudRegenerator.h"
#include "game/effects/FlyingBird_UIEffect.h"
#include "game/effects/FollowMousePos.h"
#include "game/effects/LetterJumping_UIEffect.h"
#include "game/effects/ScaleWidth.h"
#include "game/effects/TrailRandomEmitter.h"
#include "game/effects/UIExpand.h"
#include "game/effects/UIRotateConstant.h"
#include "game/effects/ViewDrag.h"

namespace {

// The names in quotes carry no namespace, even for the classes that live in one. They are the keys
// that stored data matches, so odd spellings must stay as they are when a class is renamed.
void RegisterUiAnimations(engine::ComponentRegistry& registry) {
  using com::Orblin::Verdanta::Core::ButtonClickTween;
  using com::Orblin::Verdanta::Core::ScaleWidth;
  registry.Register<CanvasGroubAlphaAnim>("CanvasGroubAlphaAnim")
      .Field("delayWait", &CanvasGroubAlphaAnim::delayWait, "seconds of game time before a fade-in")
      .Field("timeAll", &CanvasGroubAlphaAnim::timeAll, "fade length, unscaled seconds")
      .Field("canvasGroup", &CanvasGroubAlphaAnim::canvasGroup, "this object's group when unset")
      .Handler("FadeIn", &CanvasGroubAlphaAnim::FadeIn)
      .Handler("FadeOut", &CanvasGroubAlphaAnim::FadeOut);
  // With the class defaults a pulse takes 0.5 s up and 0.5 s down with no rest, so one cycle lasts
  // a second.
  registry.Register<UIExpand>("UIExpand")
      .Field("duration", &UIExpand::duration, "seconds to grow, and again to shrink")
      .Field("delay", &UIExpand::delay, "rest between pulses")
      .Field("toSize", &UIExpand::toSize, "scale at the top of a pulse");
  // The default of 10 degrees per second makes a full turn in 36 seconds.
  registry.Register<UIRotateConstant>("UIRotateConstant")
      .Field("rectTransform", &UIRotateConstant::rectTransform)
      .Field("speed", &UIRotateConstant::speed, "degrees per second");
  registry.Register<ButtonClickTween>("ButtonClickTween")
      .Field("target", &ButtonClickTween::target, "scale of the pressed state")
      .Field("easing", &ButtonClickTween::easing, "curve of the first half, e.g. \"OutBack\"")
      .Field("duration", &ButtonClickTween::duration, "whole press, seconds")
      .Field("blockUI", &ButtonClickTween::blockUI, "ignore all UI input during the press")
      .Field("onClick", &ButtonClickTween::onClick, "the button's real action")
      .Handler("Press", &ButtonClickTween::Press);
  registry.Register<com::Orblin::Verdanta::Core::AdjustSizeDelta>("AdjustSizeDelta")
      .Handler("Adjust", &com::Orblin::Verdanta::Core::AdjustSizeDelta::Adjust);
  registry.Register<ScaleWidth>("ScaleWidth")
      .Field("canvasScaler", &ScaleWidth::canvasScaler)
      .Field("canvasTrans", &ScaleWidth::canvasTrans, "the canvas's layout element")
      .Field("cuttOffScalar", &ScaleWidth::cuttOffScalar, "weight of the reserved widths")
      .Field("canScaleDown", &ScaleWidth::canScaleDown)
      .Field("cuttOffTrans", &ScaleWidth::cuttOffTrans, "elements whose widths are reserved")
      .Field("OnScaleEvents", &ScaleWidth::OnScaleEvents, "after scaling, even by 1");
  // Its wait, stride and heights are constants of the class, so there is nothing to set.
  registry.Register<LetterJumping_UIEffect>("LetterJumping_UIEffect");
  // The other public members, such as randompoint and angle, are working values of the flight and
  // are deliberately not exposed here.
  registry.Register<FlyingBird_UIEffect>("FlyingBird_UIEffect")
      .Field("rectFlyIn", &FlyingBird_UIEffect::rectFlyIn, "the area flown over")
      .Field("speed", &FlyingBird_UIEffect::speed, "layout units per second")
      .Field("rotateSpeed", &FlyingBird_UIEffect::rotateSpeed)
      .Field("minumemDistanceThreshold", &FlyingBird_UIEffect::minumemDistanceThreshold,
             "least distance to a new target");
}

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  // An offset entered in a scene does not survive the start of the component.
  registry.Register<CameraFollow>("CameraFollow")
      .Field("target", &CameraFollow::target)
      .Field("offset", &CameraFollow::offset, "replaced at start");
  registry.Register<ViewDrag>("ViewDrag");
  // moveSpeed is not exposed and stays at 100 unless code changes it. Without a cam the body is
  // held at zero velocity.
  registry.Register<FollowMousePos>("FollowMousePos").Field("cam", &FollowMousePos::cam);
  registry.Register<TrailRandomEmitter>("TrailRandomEmitter");
  registry.Register<CloudRegenerator>("CloudRegenerator")
      .Field("cameraTarget", &CloudRegenerator::cameraTarget, "an orthographic camera")
      .Field("cloudSpeed", &CloudRegenerator::cloudSpeed);
}

}  // namespace

// Has to run before anything looks up one of these components by name.
void RegisterEffectsComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  RegisterUiAnimations(registry);
  RegisterCameraComponents(registry);
}

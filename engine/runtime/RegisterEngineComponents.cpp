/*
 * Runs the registration function of each listed module in turn, from scene to video. Building a
 * scene reports a component type the registry doesn't know as an error and leaves it out, so this
 * has to run before scene data that names these types is built.
 */
#include "engine/runtime/RegisterEngineComponents.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/physics2d/RegisterPhysics2DComponents.h"
#include "engine/physics3d/RegisterPhysics3DComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/RegisterSceneComponents.h"
#include "engine/tween/RegisterTweenComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/video/RegisterVideoComponents.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterSceneComponents();
  RegisterAudioComponents();
  RegisterPhysics2DComponents();
  RegisterPhysics3DComponents();
  RegisterTweenComponents();
  RegisterAnimationComponents();
  RegisterPathComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterVideoComponents();
}

}  // namespace engine

/*
 * Makes the path-drawing game's four components known to the global registry, each under a string
 * name with its bound fields and methods. A Field pairs a string with a pointer to member and a
 * short description, a Handler pairs a string with a method. The strings stand apart from the C++
 * names, so renaming a member does not change the string it is bound under. State worked out
 * during play is left unbound, such as LineFollower's move, wayPoints and returning.
 */
#include "game/minigames/drawpath/RegisterDrawPathComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/drawpath/BoyDrawPath_LevelManager.h"
#include "game/minigames/drawpath/BoyWalkCollectable.h"
#include "game/minigames/drawpath/LineDrawer.h"
#include "game/minigames/drawpath/LineFollower.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterDrawPathComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = BoyDrawPath_LevelManager;
  // lineDrawer is bound here and again for LineFollower under the same string, but they are
  // separate references, and each has to be set on its own component.
  registry.Register<M>("BoyDrawPath_LevelManager")
      .Field("lineDrawer", &M::lineDrawer, "the path input")
      .Field("targetCars", &M::targetCars, "arrivals at the end line that complete the game")
      .Field("collectParticles", &M::collectParticles, "moved to each letter and the end line")
      .Field("endParticles", &M::endParticles, "played at completion")
      .Field("crashSound", &M::crashSound, "played at every crash into a car")
      .Field("points", &M::points, "places of the letters, in word order")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("OnLevelAction", &M::OnLevelAction)
      .Handler("LevelCompleted", &M::LevelCompleted);
  using D = LineDrawer;
  // AllowToReDraw belongs to LineDrawer; LineFollower's AllowToRedraw differs by one capital and
  // is a separate method that is not bound here.
  registry.Register<D>("LineDrawer")
      .Field("lineFollower", &D::lineFollower, "the walker switched on at release")
      .Field("lineRenderer", &D::lineRenderer, "shows the path; the walker reads it")
      .Field("draw", &D::draw, "drawing is allowed")
      .Field("mainCamera", &D::mainCamera, "camera of touch rays; the main camera when empty")
      .Field("targetLayer", &D::targetLayer, "layer mask of the floor a path lies on")
      .Field("playerLayer", &D::playerLayer, "layer mask of the boy a path starts on")
      .Field("drawThreshold", &D::drawThreshold, "least distance between path points")
      .Field("startPoint", &D::startPoint, "first point of every path, at the boy's feet")
      .Handler("AllowToReDraw", &D::AllowToReDraw);
  using F = LineFollower;
  // No handler is bound, so this registration gives no way to call the walker's methods by name.
  // It runs from engine callbacks such as OnEnable and OnUpdate.
  registry.Register<F>("LineFollower")
      .Field("lineDrawer", &F::lineDrawer, "the path input")
      .Field("charcterAnimator", &F::charcterAnimator, "float \"MoveSpeed\", trigger \"Wave\"")
      .Field("rg", &F::rg, "the boy's body")
      .Field("collisionParticles", &F::collisionParticles, "played where he hits a car")
      .Field("speed", &F::speed, "units per second")
      .Field("rotSpeed", &F::rotSpeed, "degrees per second")
      .Field("lineToFollow", &F::lineToFollow, "the path: the drawer's line");
  registry.Register<BoyWalkCollectable>("BoyWalkCollectable")
      .Field("rotationSpeed", &BoyWalkCollectable::rotationSpeed,
             "Euler degrees a frame at 60 frames a second")
      .Handler("CollectEffect", &BoyWalkCollectable::CollectEffect);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

/*
 * Enters the five component types of the flappy game in the global component registry, each under
 * a string name. Fields are listed with a member pointer and a short description, and methods that
 * can be called by name are listed as handlers. The strings stand apart from the C++ names, so
 * renaming a member leaves its registered name as it was until the string is changed too.
 */
#include "game/minigames/flappybird/RegisterFlappyBirdComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/flappybird/FlappyBirdMover.h"
#include "game/minigames/flappybird/FlappyBird_CameraFollow.h"
#include "game/minigames/flappybird/FlappyBird_LevelManager.h"
#include "game/minigames/flappybird/FlappyBird_ObstaclesManager.h"
#include "game/minigames/flappybird/Flappy_GroundMover.h"
#include "game/minigames/flappybird/Flappy_TubeObstacle.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {

void RegisterFlappyBirdComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = FlappyBird_LevelManager;
  // Two of this manager's methods can be called by name: the one that starts play and the one that
  // takes a bad result.
  registry.Register<M>("FlappyBird_LevelManager")
      .Field("flappyBirdMover", &M::flappyBirdMover, "the bird")
      .Field("groundMover", &M::groundMover, "the ground")
      .Field("endParticles", &M::endParticles, "played at the win")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Handler("StartLevelPlaying", &M::StartLevelPlaying)
      .Handler("OnBadLevelAction", &M::OnBadLevelAction);
  using B = FlappyBirdMover;
  registry.Register<B>("FlappyBirdMover")
      .Field("rg", &B::rg, "the bird's body, kinematic until play starts")
      .Field("flyForce", &B::flyForce, "upward force of one flap")
      .Field("flapAudio", &B::flapAudio, "played at each flap")
      .Field("animator", &B::animator, "the bird's rig: bool \"Flying\", trigger \"Flap\"")
      .Handler("StartPlaying", &B::StartPlaying);
  using C = FlappyBird_CameraFollow;
  // This type and FlappyBird_ObstaclesManager list fields only, so neither has a method that can
  // be called by name through its entry here.
  registry.Register<C>("FlappyBird_CameraFollow")
      .Field("target", &C::target, "followed up and down")
      .Field("cameraYClamp", &C::cameraYClamp, "lowest and highest camera y")
      .Field("ySmoothTime", &C::ySmoothTime, "seconds");
  using O = FlappyBird_ObstaclesManager;
  registry.Register<O>("FlappyBird_ObstaclesManager")
      .Field("spawnPoint", &O::spawnPoint, "where tube pairs come from")
      .Field("spawnTime", &O::spawnTime, "seconds between tube pairs")
      .Field("spawnYRange", &O::spawnYRange, "lowest and highest y of a pair");
  using T = Flappy_TubeObstacle;
  // The speed member starts at 1, so a pair with no speed set moves one unit a second.
  registry.Register<T>("Flappy_TubeObstacle")
      .Field("letterSpawnPoint", &T::letterSpawnPoint, "the letter's place between the tubes")
      .Field("speed", &T::speed, "world units a second")
      .Handler("RefreshParts", &T::RefreshParts);
  using G = Flappy_GroundMover;
  // The members isPlaying and lastOne are left out: they are not offered as settings, and
  // StartPlaying is the entry for starting the ground by name.
  registry.Register<G>("Flappy_GroundMover")
      .Field("speed", &G::speed, "world units a second")
      .Field("groundTils", &G::groundTils, "ground pieces laid along z")
      .Handler("StartPlaying", &G::StartPlaying);
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

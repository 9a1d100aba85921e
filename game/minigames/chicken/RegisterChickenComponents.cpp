/*
 * Enters the chicken game's component types in the global component registry, giving each a text
 * name and binding field names to members and handler names to methods. No live component is
 * touched: the calls hand over only names, member pointers and descriptions. The text names stand
 * apart from the C++ identifiers, so renaming a member leaves its registered name as it was.
 */
#include "game/minigames/chicken/RegisterChickenComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/chicken/ChickenCatcher.h"
#include "game/minigames/chicken/ChickenLevelManager.h"
#include "game/minigames/chicken/EnemySpawner.h"
#include "game/minigames/chicken/FloorLettersTrash.h"
#include "game/minigames/chicken/ObjectPooling.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {

void RegisterChickenComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  using M = ChickenLevelManager;
  registry.Register<M>("ChickenLevelManager")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("endParticles", &M::endParticles, "played at the win")
      .Handler("playGoodparticle", &M::playGoodparticle)
      .Handler("playBadparticle", &M::playBadparticle);
  // Here speed is a gap in seconds, so 2 drops half as often as 1; in ChickenCatcher below the
  // same name means units a second, where more is faster.
  registry.Register<EnemySpawner>("EnemySpawner")
      .Field("xPosition", &EnemySpawner::xPosition, "the x of each lane")
      .Field("enemyPrefab", &EnemySpawner::enemyPrefab, "unwanted things, tagged \"bad\"")
      .Field("speed", &EnemySpawner::speed, "seconds between two drops")
      .Field("chickenLevelManager", &EnemySpawner::chickenLevelManager, "the game");
  registry.Register<FloorLettersTrash>("FloorLettersTrash");
  // The pooledObjects list and the static instance are left out: they are filled while the game
  // runs, not authored.
  registry.Register<ObjectPooling>("ObjectPooling")
      .Field("itempool", &ObjectPooling::itempool, "name, amount, template and growth of each")
      .Field("chickenLevelManager", &ObjectPooling::chickenLevelManager, "the game");
  using C = ChickenCatcher;
  registry.Register<C>("ChickenCatcher")
      .Field("chickenLevelManager", &C::chickenLevelManager, "the game")
      .Field("spawner", &C::spawner, "its lanes are the chicken's way")
      .Field("mainCamera", &C::mainCamera, "camera of finger rays; the main camera when empty")
      .Field("animator", &C::animator, "float \"MoveSpeed\" while it walks")
      .Field("speed", &C::speed, "units a second")
      .Field("catchSound", &C::catchSound, "played for a caught letter")
      .Field("badSound", &C::badSound, "played for a caught unwanted thing");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel

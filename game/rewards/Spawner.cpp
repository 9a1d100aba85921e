/*
 * Each enable destroys the copies of the last one before Spawn makes new ones, so they do not pile
 * up. Spawn waits a frame, hides the prototype, then makes the copies with a pause after each.
 */
#include "game/rewards/Spawner.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace MinigamesDemo {

void Spawner::OnEnable() {
  for (const auto& made : spawned_)
    if (made) world().Destroy(*made);
  spawned_.clear();
  StartSequence(Spawn());
}

engine::Sequence Spawner::Spawn() {
  co_await engine::NextFrame();
  if (!spawnPrototype) co_return;
  spawnPrototype->SetActive(false);
  for (int i = 0; i < spawnCount; ++i) {
    engine::Object& made =
        world().Instantiate(*spawnPrototype, spawnPrototype->transform().parent());
    // The copy takes the prototype's place among its siblings.
    made.transform().SetSiblingIndex(spawnPrototype->transform().GetSiblingIndex());
    made.SetActive(true);
    spawned_.emplace_back(made);
    co_await engine::WaitSeconds(spawnDelay);
  }
}

}  // namespace MinigamesDemo

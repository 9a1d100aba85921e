/*
 * Builds object pools from an inactive prefab and spawns from them by pool id. Setup runs when the
 * pool's object becomes active, so the list of pools must be filled in before that. The tests
 * follow copies through rotation, reset and return to the pool, and check that bad ids or setups
 * give a logged error and a null result. One pool is reachable through a static instance, which
 * the last test hands from one pool to the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/kit/IObjectPoolObjects.h"
#include "game/kit/MyObjectPool.h"

namespace {

using com::Orblin::Verdanta::MiniGames::Tovik::IObjectPoolObjects;
using com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool;

// Records which reset overload the pool called: the plain one counts, the one with a position
// keeps its argument.
class Resettable : public engine::Component, public IObjectPoolObjects {
 public:
  void ResetBeforeRespawn() override { ++resets; }
  void ResetBeforeRespawn(const engine::Vec3& pos) override { target = pos; }
  int resets = 0;
  std::optional<engine::Vec3> target;
};

class MyObjectPoolTest : public ::testing::Test {
 protected:
  MyObjectPoolTest() {
    // Copies carry registered component types only.
    engine::ComponentRegistry::Global().Register<Resettable>("TestPoolResettable");
    // The template stays inactive, so a copy showing as active was switched on by a spawn.
    prefab.SetActive(false);
    prefab.AddComponent<Resettable>();
  }

  // Pools are built when the pool's object first becomes active.
  MyObjectPool& MakePool(std::vector<MyObjectPool::Pool> pools) {
    engine::Object& holder = world().CreateObject("Pool");
    // Adding the component to an active object would build the pools while the list is still
    // empty.
    holder.SetActive(false);
    auto& pool = holder.AddComponent<MyObjectPool>();
    pool.pools = std::move(pools);
    holder.SetActive(true);
    return pool;
  }

  engine::World& world() { return harness.world(); }

  engine::testing::World harness;
  // Declared after the harness because its initializer already needs the world.
  engine::Object& prefab = world().CreateObject("Ball");
};

TEST_F(MyObjectPoolTest, HandsOutItsCopiesInRotation) {
  MyObjectPool& pool = MakePool({{0, prefab, 2}});
  ASSERT_TRUE(pool.creatingObjectsDone);
  engine::Object* first = pool.SpawnFromPoolAndReturn(0, {1, 2, 3});
  engine::Object* second = pool.SpawnFromPoolAndReturn(0, {4, 5, 6});
  engine::Object* third = pool.SpawnFromPoolAndReturn(0, {7, 8, 9});
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  // With two copies the third spawn reuses the first one though it is still active, so a caller
  // holding that pointer sees it jump to (7, 8, 9).
  EXPECT_EQ(third, first);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(first->transform().position(), engine::Vec3(7, 8, 9));
  EXPECT_EQ(first->transform().parent(), &pool.transform());
  EXPECT_NE(first, &prefab);
}

TEST_F(MyObjectPoolTest, ResettableSpawnsResetTheirObject) {
  MyObjectPool& pool = MakePool({{1, prefab, 1}});
  engine::Object* ball = pool.SpawnResetableFromPoolReturn(1, {0, 0, 0});
  ASSERT_NE(ball, nullptr);
  // The pool has a single copy, so this spawn reaches the same ball. The spawn above made the one
  // plain reset, and this one passes its target on instead.
  pool.SpawnResetableFromPool(1, {0, 0, 0}, engine::Vec3(5, 0, 1));
  auto* reset = ball->GetComponent<Resettable>();
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->resets, 1);
  EXPECT_EQ(reset->target, engine::Vec3(5, 0, 1));
}

TEST_F(MyObjectPoolTest, ResetPoolPutsEveryObjectAwayUnderThePool) {
  MyObjectPool& pool = MakePool({{0, prefab, 2}});
  engine::Object& elsewhere = world().CreateObject("Elsewhere");
  // One copy is parented outside the pool and one is left under it, so the reset has to bring the
  // first back.
  pool.SpawnFromPool(0, {0, 0, 0}, elsewhere.transform());
  pool.SpawnFromPool(0, {0, 0, 0});
  pool.ResetPool();
  for (const auto& pooled : pool.poolDictionary.at(0)) {
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &pool.transform());
  }
}

TEST_F(MyObjectPoolTest, MissingAndEmptyPoolsAreReportedNotCrashed) {
  MyObjectPool& pool = MakePool({{0, prefab, 0}, {1, {}, 2}});
  EXPECT_TRUE(harness.log().ContainsError("pool 1: no template object"));
  // Id 0 has a size of zero, id 1 has no template and id 7 was not listed; the two calls per id
  // each log once, hence the count of 2.
  for (int id : {0, 1, 7}) {
    harness.log().Clear();
    EXPECT_EQ(pool.ReturnFromPool(id), nullptr);
    pool.SpawnParticleFromPool(id, {0, 0, 0});
    EXPECT_EQ(harness.log().Count("no objects in pool " + std::to_string(id)), 2) << id;
  }
  EXPECT_TRUE(harness.log().ContainsError("pool 7 (no such pool)"));
}

TEST_F(MyObjectPoolTest, ASecondPoolWithTheSameIdIsLeftOut) {
  engine::Object& other = world().CreateObject("Other");
  other.SetActive(false);
  // The first entry wins: the pool keeps its one copy, not three or four.
  MyObjectPool& pool = MakePool({{0, prefab, 1}, {0, other, 3}});
  EXPECT_TRUE(harness.log().ContainsError("a second pool with this id"));
  EXPECT_EQ(pool.poolDictionary.at(0).size(), 1u);
}

TEST_F(MyObjectPoolTest, OneInstancePerSceneUntilItsObjectIsGone) {
  MyObjectPool& first = MakePool({});
  MyObjectPool& second = MakePool({});
  EXPECT_EQ(MyObjectPool::instance.get(), &first);
  EXPECT_FALSE(second.alive());
  world().Destroy(first.object());
  // No frame runs after Destroy, so the instance has to be free for a new pool at once.
  MyObjectPool& next = MakePool({});
  EXPECT_EQ(MyObjectPool::instance.get(), &next);
}

}  // namespace

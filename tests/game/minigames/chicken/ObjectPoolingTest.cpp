/*
 * Checks a pool that copies template objects and hands out a free copy by name. The fixture builds
 * the pool from a list of items inside a bare test world; the tests then ask for objects, switch
 * them active to mark them as in use, and ask again. They cover a pool with free copies, a full
 * one that may or may not grow, and an empty one. Failed requests are judged by both the null
 * result and the single error left in the world's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/minigames/chicken/ObjectPooling.h"

namespace com::Orblin::Verdanta::MiniGames::Quarnel {
namespace {

// A pool of authored items, without a game: the lookup by name alone.
class ObjectPoolingTest : public ::testing::Test {
 protected:
  // The holder is inactive while the component is added and its items are set, and is activated
  // last. The pool is filled by that activation, so the order matters: callers read pooledObjects
  // as soon as this returns.
  ObjectPooling& MakePool(std::vector<ObjectPoolItem> items) {
    engine::Object& holder = harness.world().CreateObject("Pool");
    holder.SetActive(false);
    ObjectPooling& pool = holder.AddComponent<ObjectPooling>();
    pool.itempool = std::move(items);
    holder.SetActive(true);
    return pool;
  }
  engine::Object& Template(const std::string& name) {
    engine::Object& model = harness.world().CreateObject(name);
    model.SetActive(false);
    return model;
  }

  engine::testing::World harness;
};

TEST_F(ObjectPoolingTest, HandsOutAFreeObjectOfTheNameAskedForAndItsLastOneToo) {
  engine::Object& rock = Template("rock");
  engine::Object& can = Template("can");
  // One rock and two cans give three pooled objects in item order: rock at the front, the second
  // can at the back. The checks below rely on that order.
  ObjectPooling& pool = MakePool({{"rock", 1, &rock, false}, {"can", 2, &can, false}});
  ASSERT_EQ(pool.pooledObjects.size(), 3u);
  engine::Object* first = pool.GetPooledObject("can");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "can");
  // Being handed out does not use an object up; being active does. Without this line the next
  // request could get the same can again.
  first->SetActive(true);
  engine::Object* last = pool.GetPooledObject("can");
  EXPECT_EQ(last, pool.pooledObjects.back().get()) << "the last object is handed out as well";
  EXPECT_EQ(pool.GetPooledObject("rock"), pool.pooledObjects.front().get());
  EXPECT_EQ(pool.pooledObjects.size(), 3u) << "a free object costs no copy";
}

struct FullCase {
  const char* name;
  bool shouldExpand;
  size_t size;  // after asking for a fourth rock
};

class ObjectPoolingFullTest : public ObjectPoolingTest,
                              public ::testing::WithParamInterface<FullCase> {};

// With every copy in use, a pool that may expand makes one more; one that may not says so.
TEST_P(ObjectPoolingFullTest, WhenEveryCopyIsInUse) {
  engine::Object& rock = Template("rock");
  ObjectPooling& pool = MakePool({{"rock", 3, &rock, GetParam().shouldExpand}});
  // Each copy is activated before the next request, so three requests use up three different
  // copies and the fourth finds none free.
  for (int i = 0; i < 3; ++i) pool.GetPooledObject("rock")->SetActive(true);
  engine::Object* fourth = pool.GetPooledObject("rock");
  EXPECT_EQ(fourth != nullptr, GetParam().shouldExpand);
  EXPECT_EQ(pool.pooledObjects.size(), GetParam().size);
  if (fourth) {
    EXPECT_FALSE(fourth->activeSelf());
    EXPECT_EQ(fourth->name(), "rock");
    EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  } else {
    // Fatal, because the next line indexes the first error.
    ASSERT_EQ(harness.log().Errors().size(), 1u);
    EXPECT_NE(harness.log().Errors()[0].find("no free object named 'rock'"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Growth, ObjectPoolingFullTest,
                         ::testing::Values(FullCase{"Expands", true, 4},
                                           FullCase{"Stays", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolingTest, AnEmptyPoolGivesNothingAndSaysWhy) {
  ObjectPooling& pool = MakePool({});
  EXPECT_EQ(pool.GetPooledObject("rock"), nullptr);
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find("(0 pooled)"), std::string::npos)
      << harness.log().Errors()[0];
}

}  // namespace
}  // namespace com::Orblin::Verdanta::MiniGames::Quarnel

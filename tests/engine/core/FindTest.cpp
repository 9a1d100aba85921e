/*
 * Checks the world's searches by component type, interface, tag and name, the lookups through
 * children and parents, and what a scene load leaves alive. The fixture gives each test a fresh
 * world; the test builds a few named objects and compares the results with the addresses it kept.
 * Two rules decide most results: inactive objects are skipped unless the search is told to include
 * them, and matches come in the order their objects were made, whatever order the components were
 * added in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

// Not related to Component, so a search for it has to look at what else a component derives from.
struct Speaker {
  virtual ~Speaker() = default;
  virtual std::string Speak() const = 0;
};

class Parrot : public Component, public Speaker {
 public:
  std::string Speak() const override { return "hello"; }
};

class FindTest : public ::testing::Test {
 protected:
  testing::World harness{TestFolders()};
  // Refers into harness, so harness must stay declared above it: members are initialised in
  // declaration order.
  World& world = harness.world();
};

TEST_F(FindTest, FindsByTypeByInterfaceAndByTagAmongActiveObjectsOnly) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  Object& hidden = world.CreateObject("hidden");
  a.AddComponent<Parrot>();
  b.AddComponent<Counter>();
  hidden.AddComponent<Parrot>();
  hidden.SetActive(false);
  a.SetTag("collect");
  hidden.SetTag("collect");

  EXPECT_EQ(world.FindObjectOfType<Counter>(), b.GetComponent<Counter>());
  ASSERT_NE(world.FindObjectOfType<Speaker>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<Speaker>()->Speak(), "hello");
  // Only a's Parrot counts here. The one on the inactive object appears when true is passed, which
  // makes two.
  EXPECT_EQ(world.FindObjectsOfType<Speaker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Speaker>(true).size(), 2u);
  // The cast moves the pointer to the Speaker part of the Parrot, so the lookup has to return that
  // address.
  EXPECT_EQ(a.GetComponent<Speaker>(), static_cast<Speaker*>(a.GetComponent<Parrot>()));
  EXPECT_EQ(world.FindWithTag("collect"), &a);
  EXPECT_EQ(world.FindAllWithTag("collect").size(), 1u);
  EXPECT_EQ(world.Find("hidden"), nullptr);
  EXPECT_EQ(world.Find("b"), &b);
}

// The world keeps a list per searched type from the first search on; what it gives must stay
// what a walk over every object, in the order they were made, would find.
TEST_F(FindTest, SearchesKeepTheObjectsOrderThroughAddsDestroysAndDeactivation) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  // Searching before a Speaker exists makes the later additions go into a list that is already
  // kept.
  EXPECT_EQ(world.FindObjectsOfType<Speaker>().size(), 0u);
  Parrot& onB = b.AddComponent<Parrot>();
  Parrot& onA = a.AddComponent<Parrot>();  // an older object: found before b's
  Parrot& secondOnA = a.AddComponent<Parrot>();
  Object& c = world.CreateObject("c");
  Parrot& onC = c.AddComponent<Parrot>();
  auto speakers = [&](bool includeInactive = false) {
    std::vector<const Parrot*> found;
    for (Speaker* speaker : world.FindObjectsOfType<Speaker>(includeInactive))
      found.push_back(dynamic_cast<const Parrot*>(speaker));
    return found;
  };
  EXPECT_EQ(speakers(), (std::vector<const Parrot*>{&onA, &secondOnA, &onB, &onC}));

  world.Destroy(onA);  // gone at once, though its memory waits for the end of the frame
  // Leaves the default search but stays in the one that includes inactive objects, at its old
  // place.
  c.SetActive(false);
  EXPECT_EQ(speakers(), (std::vector<const Parrot*>{&secondOnA, &onB}));
  EXPECT_EQ(speakers(true), (std::vector<const Parrot*>{&secondOnA, &onB, &onC}));
  harness.RunFrames(1);
  world.Destroy(b);
  // d is the newest object, so its Parrot comes last; onB went with its object.
  Parrot& onD = world.CreateObject("d").AddComponent<Parrot>();
  EXPECT_EQ(speakers(true), (std::vector<const Parrot*>{&secondOnA, &onC, &onD}));
  EXPECT_EQ(world.FindObjectOfType<Parrot>(), &secondOnA);
}

TEST_F(FindTest, ComponentLookupsWalkChildrenAndParents) {
  Object& root = world.CreateObject("root");
  Object& middle = world.CreateObject("middle", &root.transform());
  Object& leaf = world.CreateObject("leaf", &middle.transform());
  leaf.AddComponent<Counter>();
  root.AddComponent<Parrot>();
  EXPECT_EQ(root.GetComponentInChildren<Counter>(), leaf.GetComponent<Counter>());
  EXPECT_EQ(leaf.GetComponentInParent<Parrot>(), root.GetComponent<Parrot>());
  // The leaf's own flag is untouched, but an inactive ancestor is enough to hide it from the
  // default search.
  middle.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(root.GetComponentsInChildren<Counter>(true).size(), 1u);
}

TEST_F(FindTest, PersistentObjectsSurviveASingleSceneLoad) {
  Object& keeper = world.CreateObject("keeper");
  Object& child = world.CreateObject("child", &keeper.transform());
  Object& loser = world.CreateObject("loser");
  world.DontDestroyOnLoad(child);  // moves the whole root
  // Handles turn false when their target dies, so the loser can be tested without touching the
  // destroyed object.
  Ref<Object> keeperHandle = &keeper;
  Ref<Object> loserHandle = &loser;
  Scene& old = world.activeScene();

  EXPECT_TRUE(harness.LoadScene("Empty"));
  EXPECT_TRUE(keeperHandle);
  EXPECT_FALSE(loserHandle);
  EXPECT_EQ(&keeper.scene(), &world.persistentScene());
  EXPECT_NE(&world.activeScene(), &old);
  EXPECT_EQ(world.activeScene().name(), "Empty");
}

}  // namespace
}  // namespace engine::test

/*
 * Checks what loading and unloading scenes builds, and in which order it happens. Recorder
 * components and the handlers for the scene events write into one shared Journal, so the tests can
 * compare the order of component callbacks and scene notifications as a list of strings. Loads and
 * unloads are requested at once but carried out in a later frame, which the harness runs. Single
 * loads replace what is there, additive ones join it, and prefabs are copied into scenes or kept
 * as inactive templates.
 */
#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using Entries = std::vector<std::string>;

// The members depend on their order, since world and scenes are references into the harness.
class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Register();
    // The journal is shared by all tests, so entries of an earlier one must go before this one
    // records.
    Journal::Clear();
    scenes.sceneLoaded.Add(this, &SceneLoadingTest::OnLoaded);
    scenes.sceneUnloaded.Add(this, &SceneLoadingTest::OnUnloaded);
  }
  void OnLoaded(Scene& scene, LoadSceneMode) { Journal::Add("loaded:" + scene.name()); }
  void OnUnloaded(Scene& scene) { Journal::Add("unloaded:" + scene.name()); }

  testing::World harness{TestFolders()};
  World& world = harness.world();
  SceneManager& scenes = harness.scenes();
};

TEST_F(SceneLoadingTest, BuildsObjectsFieldsReferencesAndBindingsFromTheFile) {
  ASSERT_TRUE(harness.LoadScene("Basic"));
  Object* root = world.Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 3);
  EXPECT_EQ(root->transform().localScale(), Vec3(2, 2, 2));
  Object* child = world.Find("Root/Child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->transform().position(), Vec3(3, 2, 3));

  const Recorder& recorder = *root->GetComponent<Recorder>();
  EXPECT_EQ(recorder.number, 4);
  EXPECT_FLOAT_EQ(recorder.speed, 2.5f);
  EXPECT_EQ(recorder.label, "hello");
  // The references in the file are resolved to the very objects and components built from it:
  // target points to an object, peer to a component on one.
  EXPECT_EQ(recorder.target.get(), child);
  EXPECT_EQ(recorder.peer.get(), child->GetComponent<Recorder>());
  ASSERT_EQ(recorder.targets.size(), 2u);
  EXPECT_EQ(recorder.targets[0].get(), root);

  // Drops the callbacks of the load, so that only the effect of Ping is compared.
  Journal::Clear();
  root->GetComponent<Recorder>()->Ping();
  // The second entry comes from the child: the binding read from the file passes the call on,
  // together with its argument.
  EXPECT_EQ(Journal::entries(), (Entries{"Root:Ping", "Child:Say from root"}));

  EXPECT_EQ(world.Find("Sleeper"), nullptr);
  EXPECT_FALSE(world.Find("Idle")->GetComponent<Recorder>()->enabled());
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
}

// Each phase runs over all objects before the next begins, so OnEnable can count on every OnCreate
// being done. Idle is disabled: it is created, but gets no OnEnable, OnStart or updates.
TEST_F(SceneLoadingTest, CreatesAllThenEnablesAllThenNotifiesThenStarts) {
  ASSERT_TRUE(harness.LoadScene("Basic"));
  // The harness starts in an empty untitled scene, which the load replaces; the starts run in
  // the loading frame, before its updates.
  EXPECT_EQ(
      Journal::entries(),
      (Entries{"unloaded:Untitled", "Root:OnCreate", "Child:OnCreate", "Idle:OnCreate",
               "Root:OnEnable", "Child:OnEnable", "loaded:Basic", "Root:OnStart", "Child:OnStart",
               "Root:OnUpdate", "Child:OnUpdate", "Root:OnLateUpdate", "Child:OnLateUpdate"}));
}

TEST_F(SceneLoadingTest, AsyncLoadFinishesOnALaterFrameAndAdditiveKeepsTheOthers) {
  ASSERT_TRUE(harness.LoadScene("Basic"));
  AsyncOperation operation = scenes.LoadSceneAsync("Second", LoadSceneMode::Additive);
  // The request alone changes nothing; the scene's objects appear only in the next frame.
  EXPECT_FALSE(operation.isDone());
  EXPECT_EQ(world.Find("Second"), nullptr);
  harness.RunFrames(1);
  EXPECT_TRUE(operation.succeeded());
  EXPECT_NE(world.Find("Second"), nullptr);
  EXPECT_NE(world.Find("Root"), nullptr);
  EXPECT_EQ(scenes.GetActiveScene().name(), "Basic") << "additive loads leave the active scene";
  EXPECT_EQ(scenes.sceneCount(), 2);
  ASSERT_TRUE(scenes.SetActiveScene(*scenes.GetSceneByName("Second")));
  EXPECT_EQ(scenes.GetActiveScene().name(), "Second");
}

TEST_F(SceneLoadingTest, SingleLoadUnloadsTheOldSceneBeforeCreatingTheNewOne) {
  // Gives the load below a scene with a recorder to tear down, unlike the empty one the harness
  // starts with.
  ASSERT_TRUE(harness.LoadScene("Second"));
  Journal::Clear();
  ASSERT_TRUE(harness.LoadScene("Basic"));
  // Guards the iterator arithmetic below, which would run past the end of a shorter journal.
  ASSERT_GE(Journal::entries().size(), 4u);
  EXPECT_EQ((Entries(Journal::entries().begin(), Journal::entries().begin() + 4)),
            (Entries{"Second:OnDisable", "Second:OnDestroy", "unloaded:Second", "Root:OnCreate"}));
}

TEST_F(SceneLoadingTest, UnloadDisablesAndStopsEverythingBeforeTheNotificationAndRepeatsAreNoOps) {
  ASSERT_TRUE(harness.LoadScene("Basic"));
  scenes.LoadSceneAsync("Second", LoadSceneMode::Additive);
  harness.RunFrames(1);
  // The unload below destroys this component, so the reference must not be used after the frame
  // that carries it out.
  Recorder& second = *world.Find("Second")->GetComponent<Recorder>();
  int ticks = 0;
  second.ScheduleRepeating("tick", 0, 0.01, [&] { ++ticks; });
  Journal::Clear();

  AsyncOperation first = scenes.UnloadSceneAsync("Second");
  // Asked for while the first request is still waiting. It must finish as well, but without a
  // second notification.
  AsyncOperation again = scenes.UnloadSceneAsync("Second");
  EXPECT_FALSE(first.isDone());
  harness.RunFrames(1);
  EXPECT_TRUE(first.succeeded());
  EXPECT_TRUE(again.isDone());
  ASSERT_GE(Journal::entries().size(), 3u);
  EXPECT_EQ((Entries(Journal::entries().begin(), Journal::entries().begin() + 3)),
            (Entries{"Second:OnDisable", "Second:OnDestroy", "unloaded:Second"}));
  EXPECT_EQ(Journal::Count("unloaded:Second"), 1);
  // The repeating call may still have run before the unload in that frame, so the count is
  // compared with this snapshot and not with zero.
  const int ticksAtUnload = ticks;
  harness.RunFrames(5);
  EXPECT_EQ(ticks, ticksAtUnload);
  EXPECT_EQ(scenes.GetSceneByName("Second"), nullptr);
}

TEST_F(SceneLoadingTest, PrefabsAreInstancedInScenesAndServeAsTemplates) {
  ASSERT_TRUE(harness.LoadScene("WithPrefab"));
  Object* hat = world.Find("Hat A");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->tag(), "collect");
  EXPECT_EQ(hat->transform().position(), Vec3(5, 0, 0));
  // A reference inside the prefab must point to the child of this instance, not to that of the
  // template.
  EXPECT_EQ(hat->GetComponent<Recorder>()->target.get(), &hat->transform().GetChild(0)->object());

  Recorder& spawner = *world.Find("Spawner")->GetComponent<Recorder>();
  ASSERT_TRUE(spawner.target);
  EXPECT_FALSE(spawner.target->activeInHierarchy()) << "templates never run";
  // A component of the scene can also refer to one on a prefab instance.
  EXPECT_EQ(spawner.peer.get(), hat->GetComponent<Recorder>());
  // The template is inactive, but a copy of it comes out active, ready for use by a spawner.
  Object& made = world.Instantiate(*spawner.target);
  EXPECT_TRUE(made.activeInHierarchy());
  // Instantiating redirects inner references again: the copy's target is its own first child.
  EXPECT_EQ(made.GetComponent<Recorder>()->target.get(), &made.transform().GetChild(0)->object());
  // Two leaves room for Hat A and the new copy, but not for the inactive template as well.
  EXPECT_EQ(world.FindAllWithTag("collect").size(), 2u);
}

// An instance sets fields of its root's own components; the rest of the prefab stays as authored.
TEST_F(SceneLoadingTest, APrefabInstanceOverridesFieldsOfItsRootsComponents) {
  ASSERT_TRUE(harness.LoadScene("PrefabOverrides"));
  Object* hat = world.Find("Hat B");
  ASSERT_NE(hat, nullptr);
  ASSERT_EQ(hat->components().size(), 1u) << "an override adds no component";
  const Recorder& recorder = *hat->GetComponent<Recorder>();
  EXPECT_EQ(recorder.number, 7);
  EXPECT_EQ(recorder.label, "seven");
  // Overriding number and label leaves this reference of the prefab intact, pointing into the
  // instance.
  EXPECT_EQ(recorder.target.get(), &hat->transform().GetChild(0)->object());
  // The overrides of Hat C are rejected, so it keeps the prefab's value. Hat B's 7 has not leaked
  // into the prefab either.
  EXPECT_EQ(world.Find("Hat C")->GetComponent<Recorder>()->number, 1);

  const LogCapture& log = harness.log();
  EXPECT_TRUE(log.ContainsError("Hat C: Nothing: the prefab's root has no such component"));
  EXPECT_TRUE(log.ContainsError("Hat C: Recorder: an override needs \"fields\""));
  EXPECT_TRUE(log.ContainsError("Plain: \"overrides\" belong to a prefab instance"));
  EXPECT_EQ(world.Find("Plain")->components().size(), 0u);
}

}  // namespace
}  // namespace engine::test

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenProperties.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(QUILLORA_SOURCE_DIR) / "assets";

// Every model the build turns into a prefab, by its file's name.
std::vector<std::string> ModelNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kAssets / "models")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ToyModelScenes : public ::testing::Test {
 protected:
  ToyModelScenes() { RegisterAnimationComponents(); }

  testing::World harness;
};

// The build's prefabs and meshes load into both scenes with no logged error, and the contact
// sheet has every model with a mesh for every shaped part.
TEST_F(ToyModelScenes, TheContactSheetShowsEveryModelAndBothScenesLoadCleanly) {
  for (const char* scene : {"ToyParade", "ToyModels"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(harness.LoadScene(scene));
    harness.RunFrames(3);
    EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
  }
  ASSERT_GE(ModelNames().size(), 15u);
  for (const std::string& name : ModelNames()) {
    SCOPED_TRACE(name);
    Object* shown = harness.world().Find(name);
    ASSERT_TRUE(shown) << "missing from the contact sheet";
    const auto filters = shown->GetComponentsInChildren<MeshFilter>();
    EXPECT_FALSE(filters.empty());
    for (MeshFilter* filter : filters) EXPECT_TRUE(filter->GetMesh()) << filter->mesh.name;
  }
}

// What a clip animates must be a part of every model whose root plays that controller, and each
// state plays through without a logged error.
TEST_F(ToyModelScenes, EveryClipAddressesPartsOfItsModelsAndEveryStatePlaysCleanly) {
  int rigged = 0;
  for (const std::string& name : ModelNames()) {
    SCOPED_TRACE(name);
    Object* prefab = harness.scenes().Prefab("Toy" + name, "the test");
    ASSERT_TRUE(prefab);
    const Animator* rig = prefab->GetComponent<Animator>();
    if (!rig) continue;
    ++rigged;
    const auto controller =
        harness.world().Service<AnimatorSystem>().Controller(rig->controller, "the test");
    ASSERT_TRUE(controller) << rig->controller;
    for (const AnimationClip& clip : controller->clips) {
      for (const ClipTrack& track : clip.tracks) {
        SCOPED_TRACE(clip.name + ": " + track.path);
        Transform* part =
            track.path.empty() ? &prefab->transform() : prefab->transform().Find(track.path);
        ASSERT_TRUE(part) << "no such part";
        if (!track.activeFlag) {
          EXPECT_TRUE(TweenProperties::Global().Find(track.property)->bind(part->object()));
        }
      }
    }
    Object& toy = harness.world().Instantiate(*prefab);
    Animator& animator = *toy.GetComponent<Animator>();
    for (const AnimatorState& state : controller->states) {
      ASSERT_TRUE(animator.Play(state.name));
      harness.RunFor(animator.ClipLength(state.name) + 0.1);
    }
    harness.world().Destroy(toy);
  }
  EXPECT_GE(rigged, 8) << "the children, the car, the plane, the birds and the fish";
  EXPECT_EQ(harness.log().Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine

/*
 * Plays emoji bursts through a manager that holds separate lists of good and bad particle systems,
 * and checks where each burst lands and whether it plays. Systems are made on demand and placed in
 * the lists by each test. Requests that match no system must end in a logged error and leave the
 * listed ones idle.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/EmojiParticles_Manager.h"

namespace {

class EmojiParticlesManagerTest : public ::testing::Test {
 protected:
  engine::ParticleSystem& MakeSystem(const char* name) {
    engine::Object& holder = harness.world().CreateObject(name);
    holder.AddComponent<engine::RectTransform>();
    return holder.AddComponent<engine::ParticleSystem>();
  }

  engine::testing::World harness;
  EmojiParticles_Manager& emojis =
      harness.world().CreateObject("Emojis").AddComponent<EmojiParticles_Manager>();
};

TEST_F(EmojiParticlesManagerTest, RandomBurstsPlayInsideTheScreenBox) {
  emojis.goodEmojiParticles = {&MakeSystem("Good A"), &MakeSystem("Good B")};
  // If picks are even, 100 bursts over two systems leave one unplayed with a chance of 2 / 2^100,
  // so both can be expected to play.
  for (int burst = 0; burst < 100; ++burst) {
    emojis.PlayRandomGoodParticles();
  }
  for (const auto& system : emojis.goodEmojiParticles) {
    EXPECT_TRUE(system->isPlaying()) << system->object().name();
    const engine::Vec2 at = system->GetComponent<engine::RectTransform>()->anchoredPosition;
    // The box is half open: x runs from -450 up to but not including 450, y from -300 up to 350.
    EXPECT_GE(at.x, -450);
    EXPECT_LT(at.x, 450);
    EXPECT_GE(at.y, -300);
    EXPECT_LT(at.y, 350);
  }
}

TEST_F(EmojiParticlesManagerTest, BadBurstGoesWhereAsked) {
  emojis.badEmojiParticles = {&MakeSystem("Bad")};
  // A Vec2 sets the anchored position in the UI, while the Vec3 below sets the transform's
  // position.
  emojis.PlayRandomBadParticles(engine::Vec2{12, -40});
  auto& bad = *emojis.badEmojiParticles[0];
  EXPECT_EQ(bad.GetComponent<engine::RectTransform>()->anchoredPosition, engine::Vec2(12, -40));
  EXPECT_TRUE(bad.isPlaying());
  emojis.PlayBadParticles(0, {1, 2, 3});
  EXPECT_EQ(bad.transform().position(), engine::Vec3(1, 2, 3));
}

TEST_F(EmojiParticlesManagerTest, EmptyListsAndMissingIdsAreReported) {
  emojis.goodEmojiParticles = {&MakeSystem("Good")};
  emojis.PlayRandomBadParticles();
  // A random pick from an empty list is reported as index 0.
  EXPECT_TRUE(harness.log().ContainsError("badEmojiParticles: no system at 0 (0 listed)"));
  emojis.PlayGoodParticles(3, {0, 0, 0});
  emojis.PlayGoodParticles(-1, {0, 0, 0});
  EXPECT_TRUE(harness.log().ContainsError("goodEmojiParticles: no system at 3 (1 listed)"));
  EXPECT_TRUE(harness.log().ContainsError("goodEmojiParticles: no system at -1 (1 listed)"));
  EXPECT_FALSE(emojis.goodEmojiParticles[0]->isPlaying());
}

}  // namespace

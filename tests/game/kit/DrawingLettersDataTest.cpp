/*
 * Loads the letter prefab's scene and the real content file side by side and checks that each
 * letter's key finds a readable 512-wide picture.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "game/core/ContentLoader.h"
#include "game/kit/DrawingLetters_Data.h"
#include "game/kit/RegisterKitComponents.h"

namespace {

using com::Orblin::Verdanta::Core::ContentLoader;

// The shared prefab holds a readable picture of every letter of the real content.
TEST(DrawingLettersDataTest, ThePrefabHasATracePictureForEveryLetter) {
  RegisterKitComponents();
  engine::testing::World harness{{.assetRoots = {QUILLORA_SOURCE_DIR "/tests/game/kit"}}};
  ASSERT_TRUE(harness.LoadScene("LetterPictures"));
  EXPECT_TRUE(harness.log().entries().empty()) << harness.log().entries().front().message;
  auto* data = harness.world().Find("Drawing Letters")->GetComponent<DrawingLetters_Data>();
  ASSERT_NE(data, nullptr);

  const auto content = ContentLoader::Load(QUILLORA_SOURCE_DIR "/assets/content/coptic.json");
  ASSERT_TRUE(content.database);
  // Equal counts catch a picture whose letter is gone from the content, which the loop over the
  // letters can't see.
  ASSERT_EQ(data->drawingLetterItems.size(), content.database->letters.size());
  for (const auto& letter : content.database->letters) {
    SCOPED_TRACE(letter.key);
    const auto texture = data->FindTexture(letter.key);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_FALSE(texture->pixels().empty());
  }
  // An unknown key gives null, so a hit in the loop means a real match and no default picture.
  EXPECT_EQ(data->FindTexture("letter_none"), nullptr);
}

}  // namespace

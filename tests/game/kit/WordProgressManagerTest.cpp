/*
 * Checks the row of letter pictures that shows how much of a word has been collected. Init clones
 * an inactive template into one dim slot per letter and lists the letter keys; OnLetterCollected
 * then lights the first unlit slot of that key, plays its clip, drops the key and records the
 * letter's position in the word. The tests compare slot alphas, remaining keys, recorded positions
 * and played clips, which have to stay in step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/DrawingLetters_Data.h"
#include "game/kit/WordProgressManager.h"
#include "tests/game/support/ControllerStandIn.h"

namespace {

using quillora::test::ControllerStandIn;

constexpr const char* kClipA = "a.wav";
constexpr const char* kClipB = "b.wav";
constexpr const char* kClipC = "c.wav";

// One real clip file per letter, so the plays tell the letters apart; a folder of this test
// process's own, since other suites run at the same time.
std::filesystem::path LetterClips() {
  // The static folder is shared by the fixtures of this process and lasts until it ends. Each
  // fixture calls this function again, so the copy has to accept files that already exist.
  static const engine::TempFolder folder;
  for (const char* clip : {kClipA, kClipB, kClipC})
    std::filesystem::copy_file("tests/engine/audio/clips/beep.wav", folder.path() / clip,
                               std::filesystem::copy_options::overwrite_existing);
  return folder.path();
}

// Letters A, B, C written "ⲁ", "ⲃ", "ⲅ"; slots come after the template in the row.
class WordProgressManagerTest : public ::testing::Test {
 protected:
  WordProgressManagerTest() {
    standIn.AddLetter("A", "ⲁ", kClipA);
    standIn.AddLetter("B", "ⲃ", kClipB);
    standIn.AddLetter("C", "ⲅ", kClipC);
    row.AddComponent<engine::RectTransform>();
    engine::Object& holder = harness.world().CreateObject("Holder", &row.transform());
    // This object is the template and the row's first child, so slot number n is found at child
    // index n.
    holder.SetActive(false);
    display.wordHolder = &holder.AddComponent<engine::RectTransform>();
    holder.AddComponent<engine::Image>().SetColor({0.2f, 0.4f, 0.6f, 1});
  }

  // Alpha of each slot, in row order.
  std::vector<float> alphas() const {
    std::vector<float> result;
    const auto& children = row.transform().children();
    // Starts at 1 to skip the template at index 0.
    for (size_t i = 1; i < children.size(); ++i)
      result.push_back(children[i]->object().GetComponent<engine::Image>()->alpha());
    return result;
  }

  std::vector<std::string> played() {
    std::vector<std::string> clips;
    for (const auto& play : harness.world().Service<engine::AudioSystem>().plays())
      clips.push_back(play.clip);
    return clips;
  }

  // The clip folder must be known when the world is built, so LetterClips runs here, before the
  // constructor body registers the letters.
  engine::testing::World harness{{.assetRoots = {LetterClips()}}};
  ControllerStandIn standIn{harness.world()};
  engine::Object& row = harness.world().CreateObject("Row");
  engine::Object& root = harness.world().CreateObject("Word");
  engine::AudioSource& audio = root.AddComponent<engine::AudioSource>();
  WordProgressManager& display = root.AddComponent<WordProgressManager>();
};

TEST_F(WordProgressManagerTest, BuildsOneDimSlotPerLetterAfterTheTemplate) {
  display.Init("ⲁⲃⲁ");
  EXPECT_EQ(display.keys, (std::vector<std::string>{"A", "B", "A"}));
  ASSERT_EQ(alphas(), (std::vector<float>{0.6f, 0.6f, 0.6f}));
  const auto& children = row.transform().children();
  for (size_t i = 1; i < children.size(); ++i) {
    engine::Object& slot = children[i]->object();
    EXPECT_TRUE(slot.activeSelf());
    // Slots stand 85 units apart starting at 0, so the three of this word are at 0, 85 and 170.
    EXPECT_EQ(slot.GetComponent<engine::RectTransform>()->anchoredPosition.x, 85.0f * (i - 1));
    auto* image = slot.GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite.name, display.keys[i - 1]);
    // Blue is 0.6 in the template's colour and only happens to equal the dim alpha. It shows that
    // dimming a slot keeps the template's tint.
    EXPECT_FLOAT_EQ(image->colorValue().b, 0.6f);
  }
}

TEST_F(WordProgressManagerTest, ARepeatedLetterLightsItsSlotsInTurn) {
  display.Init("ⲁⲃⲁ");
  display.OnLetterCollected("A");
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.6f, 0.6f}));
  display.OnLetterCollected("A");
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.6f, 1}));
  // No A is left and C is not in the word, so both calls must change no slot, record no position
  // and play no clip.
  display.OnLetterCollected("A");
  display.OnLetterCollected("C");
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.6f, 1}));
  // Positions count from 1 in the original word and do not move up as keys are removed: the second
  // A is still 3.
  EXPECT_EQ(display.removed, (std::vector<int>{1, 3}));
  EXPECT_EQ(display.keys, std::vector<std::string>{"B"});
  EXPECT_EQ(played(), (std::vector<std::string>{kClipA, kClipA}));
}

TEST_F(WordProgressManagerTest, LettersCollectedInAnyOrderLightTheirOwnSlots) {
  display.Init("ⲁⲃⲅ");
  display.OnLetterCollected("C");
  display.OnLetterCollected("A");
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0.6f, 1}));
  display.OnLetterCollected("B");
  EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
  // The list follows the order of collecting, not the order of the word.
  EXPECT_EQ(display.removed, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(display.keys.empty());
  EXPECT_EQ(played(), (std::vector<std::string>{kClipC, kClipA, kClipB}));
}

// A character without a letter gets no slot and must not shift the slot that lights up.
TEST_F(WordProgressManagerTest, CharactersWithoutALetterNeverShiftTheSlots) {
  display.Init("ⲁ ⲃ-");
  ASSERT_EQ(alphas().size(), 2u);
  display.OnLetterCollected("B");
  EXPECT_EQ(alphas(), (std::vector<float>{0.6f, 1}));
  // Positions count the characters of the word, strays included: ⲁ is 1, the space 2 and ⲃ 3,
  // although ⲃ lights the second slot. They are not byte offsets, as one Coptic letter takes
  // several bytes in UTF-8.
  EXPECT_EQ(display.removed, std::vector<int>{3});
}

TEST_F(WordProgressManagerTest, InitStartsAFreshWord) {
  display.Init("ⲁⲃ");
  display.OnLetterCollected("A");
  display.Init("ⲃ");
  EXPECT_TRUE(display.removed.empty());
  display.OnLetterCollected("B");
  // ⲃ was at position 2 in the first word, so 1 shows that nothing of that word is left.
  EXPECT_EQ(display.removed, std::vector<int>{1});
}

// The data's picture is a corner of its texture; a slot shows the whole texture, centred.
TEST_F(WordProgressManagerTest, LetterPicturesComeFromTheDrawingDataWhenItIsSet) {
  auto texture = std::make_shared<engine::Texture>(8, 4);
  auto& data = harness.world().CreateObject("Letters").AddComponent<DrawingLetters_Data>();
  // Two items share the key A, and the first one must win; the 1x1 texture of the second would
  // show up in the checks below.
  data.drawingLetterItems = {
      {"A",
       std::make_shared<engine::Sprite>(texture, engine::Rect{0, 0, 2, 2}, engine::Vec2{0, 0})},
      {"A", std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(1, 1),
                                             engine::Rect{0, 0, 1, 1})}};
  // Must be set before Init, which chooses the pictures while it builds the slots.
  display.drawingLetters_Data = &data;
  display.Init("ⲁⲃ");

  const auto& children = row.transform().children();
  ASSERT_EQ(children.size(), 3u);
  const auto& picture = children[1]->object().GetComponent<engine::Image>()->sprite.sprite;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->texture(), texture);
  // The item's sprite covers 2x2 with its pivot in the corner. The slot gets a sprite of its own
  // over the full 8x4 texture.
  EXPECT_EQ(picture->rect(), (engine::Rect{0, 0, 8, 4}));
  EXPECT_EQ(picture->pivot(), (engine::Vec2{0.5f, 0.5f}));
  // No item for B: no picture, and no fallback to a sprite named by the key.
  const auto& missing = children[2]->object().GetComponent<engine::Image>()->sprite;
  EXPECT_EQ(missing.sprite, nullptr);
  EXPECT_TRUE(missing.name.empty());
  EXPECT_EQ(display.GetSpriteFromArray("Z"), nullptr);
}

}  // namespace

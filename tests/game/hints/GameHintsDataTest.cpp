/*
 * Feeds the hint table parser broken and whole input and checks both what it keeps and what it
 * reports. Parse returns the data together with a list of faults, so a bad entry doesn't cost the
 * others. The last test runs the same parser over the shipped table, read through the asset store,
 * and then looks up each mini-game by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/hints/GameHintsData.h"

namespace {

std::vector<std::string> Faults(const GameHintsData::Result& result) {
  std::vector<std::string> lines;
  for (const auto& fault : result.faults) lines.push_back(fault.ToString());
  return lines;
}

// Each broken entry is reported with the file and its place, and only it is left out.
TEST(GameHintsDataTest, BrokenEntriesAreNamedAndLeftOutAndTheRestIsKept) {
  const auto result = GameHintsData::Parse(R"({
    "gameHints": [
      { "gameLevelName": "Car", "englishHint": "Drive.", "arabicHint": "قُد." },
      { "gameLevelName": "Boat", "englishHint": "Row." },
      { "englishHint": "Nobody's." },
      "a line",
      { "gameLevelName": "Fish", "englishHint": 3, "speed": 2 },
      { "gameLevelName": "Car", "englishHint": "Again." }
    ],
    "version": 2
  })",
                                           "hints.json");
  ASSERT_TRUE(result.data);
  const auto& hints = result.data->gameHints;
  // Six entries go in. Boat, the nameless one and the plain string drop out, leaving entries 0, 4
  // and 5: Fish stays with its bad text empty, and the second Car stays in the list although Find
  // stops at the first.
  ASSERT_EQ(hints.size(), 3u);
  EXPECT_EQ(hints[0].englishHint, "Drive.");
  EXPECT_EQ(hints[0].arabicHint, "قُد.");
  EXPECT_EQ(hints[1].gameLevelName, GameLevelName::Fish);
  EXPECT_TRUE(hints[1].englishHint.empty());
  EXPECT_EQ(result.data->Find(GameLevelName::Car)->englishHint, "Drive.") << "the first one wins";
  EXPECT_EQ(result.data->Find(GameLevelName::Soccer), nullptr);
  EXPECT_EQ(Faults(result), (std::vector<std::string>{
                                "hints.json: version: unknown field",
                                "hints.json: gameHints/1/gameLevelName: unknown mini-game 'Boat'",
                                "hints.json: gameHints/2/gameLevelName: missing, or not a string",
                                "hints.json: gameHints/3: a hint must be an object",
                                "hints.json: gameHints/4/englishHint: must be a string",
                                "hints.json: gameHints/4/speed: unknown field",
                                "hints.json: gameHints/5/gameLevelName: a second hint for Car; the "
                                "first one is used"}));
}

TEST(GameHintsDataTest, AFileThatIsNoTableSaysWhereItBroke) {
  // The position counts from 1: byte 44 is the closing brace after the trailing comma. A fault of
  // the whole document has no place to name, hence the empty part between the colons.
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"({ "gameHints": [ { "gameLevelName": "Car", } ] })",
       "hints.json: byte 44: not valid JSON"},
      {R"([1, 2])", "hints.json: : must be a JSON object"},
      {R"({ "gameHints": {} })", "hints.json: gameHints: missing, or not an array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = GameHintsData::Parse(c.text, "hints.json");
    ASSERT_FALSE(result.faults.empty());
    // rfind with start 0 can match only at the beginning, so this is a prefix test and the JSON
    // parser's own wording may follow.
    EXPECT_EQ(result.faults.front().ToString().rfind(c.fault, 0), 0u)
        << result.faults.front().ToString();
  }
}

// The shipped table: every mini-game once, with both texts.
TEST(GameHintsDataTest, TheShippedTableHasEveryGameInBothLanguages) {
  const auto file = engine::AssetStore({QUILLORA_SOURCE_DIR "/assets"})
                        .Read("content/hints.json", {"Hint table", "hints", "the test"});
  ASSERT_TRUE(file);
  const auto result = GameHintsData::Parse(file->bytes, file->source);
  ASSERT_TRUE(result.data);
  // A duplicate counts as a fault, so an empty list also proves that no game appears twice.
  EXPECT_TRUE(result.faults.empty()) << Faults(result).front();
  // The cast relies on the names being numbered 0 to kGameLevelNameCount - 1 without gaps; a new
  // name without an entry fails here.
  for (int i = 0; i < kGameLevelNameCount; ++i) {
    const auto name = static_cast<GameLevelName>(i);
    SCOPED_TRACE(std::string(GameLevelNameText(name)));
    const GameHint* hint = result.data->Find(name);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->englishHint.empty());
    EXPECT_FALSE(hint->arabicHint.empty());
  }
}

}  // namespace

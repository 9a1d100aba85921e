/*
 * Exercises the content checker in two ways: in process on JSON fixtures, and as the built
 * command-line tool run through a shell. The in-process tests load a fixture, hand its database
 * and the default fonts' glyph coverage to ContentChecker, and compare the faults with a list of
 * places and message parts. The tool tests look at the exit status and the captured text: 0 for
 * sound content, 1 for faults, 2 for bad arguments. Both ways share the broken.json fixture, so a
 * change to it must be followed in the fault list and in the line count.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/ContentLoader.h"
#include "tools/content-check/ContentChecker.h"
#include "tools/content-check/FontLocator.h"

namespace quillora::tools {
namespace {

using com::Orblin::Verdanta::Core::ContentFault;
using com::Orblin::Verdanta::Core::ContentLoader;

const std::string kFixtures = std::string(QUILLORA_SOURCE_DIR) + "/tests/game/core/fixtures/";

// The place must match a fault's place exactly, while the message is just a part that the fault's
// text must contain.
struct Expected {
  std::string place;
  std::string message;
};

class ContentCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(FontLocator::AddDefaultFonts(glyphs, {}, error)) << error;
  }

  std::vector<ContentFault> Check(const std::string& fixture, ContentChecker::Options options) {
    const auto loaded = ContentLoader::Load(kFixtures + fixture);
    EXPECT_TRUE(loaded.faults.empty()) << loaded.faults.front().ToString();
    // Faults in loading have already failed the test here; returning an empty list keeps the
    // missing database from being dereferenced.
    if (!loaded.database) {
      return {};
    }
    return ContentChecker(fixture, std::move(options), glyphs).Check(*loaded.database);
  }

  // Every expected fault is reported with its place, and nothing else is.
  static void ExpectExactly(const std::vector<ContentFault>& faults,
                            const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
      bool found = false;
      for (const ContentFault& fault : faults) {
        found =
            found || (fault.place == e.place && fault.message.find(e.message) != std::string::npos);
      }
      EXPECT_TRUE(found) << "not reported: " << e.place << ": " << e.message;
    }
    // The loop above finds expected faults that were not reported; the equal sizes catch extra
    // ones, such as a second fault at a place already listed.
    EXPECT_EQ(faults.size(), expected.size());
    for (const ContentFault& fault : faults) {
      SCOPED_TRACE(fault.ToString());
    }
  }

  GlyphCoverage glyphs;
};

TEST_F(ContentCheckerTest, ReportsEveryContentFaultWithItsPlace) {
  const auto faults = Check("broken.json", {{}, /*checkAssetFiles=*/false});
  ExpectExactly(
      faults,
      {
          {"letters/letter_vida_captial",
           "capital letter without its small form \"letter_vida_small\""},
          {"letters/letter_vida_captial/AR", "missing entry"},
          {"letters/letter_vida_captial/EN/text", "must carry \"Captial \""},
          {"letters/gamma_small", "must contain \"letter\""},
          {"letters/letter_again_small/COP/text", "same glyph as \"letter_alfa_small\""},
          {"letters/letter_pair_small/COP/text", "exactly one character"},
          {"letters/letter_pair_small/COP/audioClip", "missing pronunciation clip"},
          {"letters/letter_pair_small/AR", "missing entry"},
          {"letters/letter_pair_small/Ar", "unknown language code"},
          {"levels/level_01/copticWord/COP/text", "character 3 (\"x\", U+0078) is no letter"},
          {"levels/level_01/copticWord/COP/sprite", "missing picture"},
          {"levels/level_01/copticSentence/EN/text", "U+2C81 has no glyph in the EN fonts"},
          {"levels/level_02/keyLetter", "no letter \"letter_nothing_captial\""},
          {"levels/level_03/copticWord/COP/text",
           "does not contain its level's letter \"Ⲁ\" nor its small form \"ⲁ\""},
          {"levels/level_04/copticWord/EN", "missing entry"},
          {"levels/level_04/copticWord/COP/sprite", "is not an asset name"},
          {"levels/level_04/copticWord/COP/audioClip", "is not an asset name"},
      });
}

TEST_F(ContentCheckerTest, ReportsEveryMissingAssetFile) {
  // The first root does not exist: files are looked up in every root, in order.
  const auto faults =
      Check("with_assets.json", {{kFixtures + "no-such-root", kFixtures + "assets"}, true});
  ExpectExactly(
      faults, {
                  {"letters/letter_a_small", "missing trace/letter_a_small.png"},
                  {"letters/letter_a_small", "missing meshes/letter_a_small.qmesh"},
                  {"levels/level_01/copticWord/AR/audioClip", "missing file voices/ar/word_a.ogg"},
                  {"sounds/win.ogg", "missing sound"},
              });
}

// The same fixture yields four faults when files are looked up, so an empty result here shows that
// its records pass the other checks.
TEST_F(ContentCheckerTest, NoAssetsSkipsOnlyTheFileLookups) {
  EXPECT_TRUE(Check("with_assets.json", {{}, /*checkAssetFiles=*/false}).empty());
}

struct ToolRun {
  int status;
  std::string output;
};

ToolRun RunTool(const std::string& arguments) {
  // Standard error is merged into the pipe, so usage text and faults are captured whichever stream
  // the tool writes to.
  const std::string command = std::string(CONTENT_CHECK_BINARY) + " " + arguments + " 2>&1";
  ToolRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  char buffer[4096];
  // A line longer than the buffer arrives in several pieces, which are appended unchanged. Reading
  // up to the end of the output before pclose lets the tool finish writing.
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    run.output += buffer;
  }
  const int status = pclose(pipe);
  // A tool killed by a signal has no exit status and gives -1, which none of the tests expects, so
  // a crash cannot pass for a reported fault.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ContentCheckToolTest, PrintsOneLinePerFaultAndFails) {
  const std::string file = kFixtures + "broken.json";
  const ToolRun run = RunTool("--content " + file + " --no-assets");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(file + ": levels/level_02/keyLetter: no letter"), std::string::npos)
      << run.output;
  // One line per fault: 17 is the length of the list expected from broken.json in
  // ReportsEveryContentFaultWithItsPlace.
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 17);
}

TEST(ContentCheckToolTest, ABrokenFileIsReportedNotCrashedOn) {
  const ToolRun missing = RunTool("--content " + kFixtures + "absent.json --no-assets");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("absent.json: (file): cannot open the file"), std::string::npos);
}

TEST(ContentCheckToolTest, SoundContentPassesSilently) {
  const ToolRun run = RunTool("--content " + kFixtures + "with_assets.json --assets " + kFixtures +
                              "no-such-root --no-assets");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
}

TEST(ContentCheckToolTest, BadArgumentsAreAUsageError) {
  // In turn: no arguments, an option without its value, a --font value that is a bare language
  // code, and an unknown option.
  for (const char* arguments : {"", "--content", "--content x.json --font COP", "--bogus"}) {
    SCOPED_TRACE(arguments);
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: content-check"), std::string::npos);
  }
}

}  // namespace
}  // namespace quillora::tools

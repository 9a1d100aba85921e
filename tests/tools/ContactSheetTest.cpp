/*
 * Reads the Coptic content fixture into a contact sheet and checks its cards, its SVG and its list
 * of absent files. Each test starts with a temporary folder holding a few tiny files, and Sheet()
 * joins that folder to the fixture, which a test may first alter in memory. Level_01 has its files
 * on disk and level_02 has none, so a single sheet shows both outcomes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContactSheet.h"
#include "engine/testing/TempFolder.h"

namespace contactsheet {
namespace {

namespace fs = std::filesystem;
using assetgen::ContentFile;

class ContactSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path();
    // The folders must exist before the writes below: an ofstream creates no directories and would
    // fail without a word.
    fs::create_directories(root_ / "pictures");
    fs::create_directories(root_ / "letters");
    // Stand-ins for generated PNGs: the sheet embeds bytes as they are.
    std::ofstream(root_ / "pictures/word_alou.png") << "hello";
    std::ofstream(root_ / "letters/letter_alfa_captial.png") << "hi";
    std::ofstream(root_ / "letters/letter_alfa_small.png") << "hey";
  }

  // The altered JSON is dumped and parsed again, so a change passes through the same checks as a
  // file would. The name given to Parse is the one error messages start with.
  ContactSheet Sheet(const std::function<void(ContentFile::Json&)>& change = {}) {
    ContentFile::Json root =
        ContentFile::Load(QUILLORA_SOURCE_DIR "/tests/tools/fixtures/coptic.json").root();
    if (change) change(root);
    return ContactSheet::Read(ContentFile::Parse(root.dump(), "coptic.json"), root_);
  }

  engine::TempFolder folder_;
  fs::path root_;
};

TEST_F(ContactSheetTest, OneCardPerLevelWithBothLetterForms) {
  const ContactSheet sheet = Sheet();
  ASSERT_EQ(sheet.cards().size(), 2u);
  const SheetCard& first = sheet.cards()[0];
  EXPECT_EQ(first.level, "level_01");
  EXPECT_EQ(first.picture, "pictures/word_alou.png");
  EXPECT_EQ(first.word, "ⲁⲗⲟⲩ");
  EXPECT_EQ(first.letterSprites, (std::vector<std::string>{"letters/letter_alfa_captial.png",
                                                           "letters/letter_alfa_small.png"}));
  EXPECT_EQ(first.english, "Boy");
  EXPECT_EQ(first.arabic, "ولد");
}

TEST_F(ContactSheetTest, EmbedsPresentFilesAndMarksMissingOnes) {
  const ContactSheet sheet = Sheet();
  const std::string svg = sheet.ToSvg();
  // The closing quote in each search proves the data ends there. Five bytes encode to eight
  // characters with one "=", two bytes to four with one "=", and three bytes to four with no
  // padding.
  EXPECT_NE(svg.find("data:image/png;base64,aGVsbG8='"), std::string::npos);  // "hello"
  EXPECT_NE(svg.find("data:image/png;base64,aGk='"), std::string::npos);      // "hi"
  EXPECT_NE(svg.find("data:image/png;base64,aGV5'"), std::string::npos);      // "hey"
  EXPECT_NE(svg.find(">missing</text>"), std::string::npos);
  const std::vector<std::string> missing = sheet.Missing();
  ASSERT_EQ(missing.size(), 3u);
  EXPECT_EQ(missing[0], (root_ / "pictures/word_shiri.png").string() + " (level_02)");
}

// A picture name too long to look up once threw out of the sheet instead of being listed.
TEST_F(ContactSheetTest, AFileThatCannotBeLookedUpIsListedWithTheReason) {
  // 304 bytes exceed the usual 255-byte limit for one file name, so the lookup itself fails
  // instead of answering "not there".
  const std::string picture = "pictures/" + std::string(300, 'o') + ".png";
  const std::vector<std::string> missing =
      Sheet([&](ContentFile::Json& root) {
        root["levels"]["level_01"]["copticWord"]["COP"]["sprite"] = picture;
      }).Missing();
  ASSERT_FALSE(missing.empty());
  EXPECT_EQ(missing[0], (root_ / picture).string() + " (level_01: File name too long)");
}

TEST_F(ContactSheetTest, ContentTextIsEscaped) {
  const std::string svg = Sheet([](ContentFile::Json& root) {
                            // The apostrophe matters as much as the brackets, since the sheet puts
                            // attribute values in single quotes.
                            root["levels"]["level_01"]["copticWord"]["EN"]["text"] =
                                "Cat & <Dog> 'x'";
                          }).ToSvg();
  EXPECT_NE(svg.find("Cat &amp; &lt;Dog&gt; &apos;x&apos;"), std::string::npos);
  EXPECT_EQ(svg.find("<Dog>"), std::string::npos);
}

TEST_F(ContactSheetTest, BrokenLevelNamesThePlace) {
  try {
    Sheet([](ContentFile::Json& root) { root["levels"]["level_02"].erase("keyLetter"); });
    FAIL();
  } catch (const assetgen::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("coptic.json: /levels/level_02/keyLetter: missing"),
              std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace contactsheet

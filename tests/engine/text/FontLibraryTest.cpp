/*
 * Checks which face the shared font chain picks for Latin, Arabic and Coptic characters, how font
 * families are matched, and how FontLibrary falls back and reports failure. Some tests depend on
 * fonts installed on the machine, among them the Coptic font at the fixed path below.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestFonts.h"
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/FontMatch.h"

namespace engine {
namespace {

const std::string kCopticPath = "/usr/share/fonts/truetype/noto/NotoSansCoptic-Regular.ttf";

TEST(FontLibrary, DefaultChainIsLatinArabicCoptic) {
  const FontChain& chain = testing::SharedChain();
  ASSERT_EQ(chain.size(), 3);
  EXPECT_EQ(chain.face(0).family(), "Noto Sans");
  EXPECT_EQ(chain.face(1).family().find("Arabic") != std::string::npos, true)
      << chain.face(1).family();
  EXPECT_EQ(chain.face(2).family(), "Noto Sans Coptic");
  EXPECT_EQ(chain.FaceFor(U'A'), 0);
  EXPECT_EQ(chain.FaceFor(U'\u0645'), 1);
  EXPECT_EQ(chain.FaceFor(U'\u2C81'), 2);
  // This Coptic letter is encoded in the Greek block, so choosing a face by block alone would go
  // wrong.
  EXPECT_EQ(chain.FaceFor(U'\u03E3'), 2);
  EXPECT_FALSE(chain.Covers(U'\u2D30')) << "Tifinagh is in none of the faces";
}

TEST(FontLibrary, EveryCopticLetterHasAGlyph) {
  const FontChain& chain = testing::SharedChain();
  // Both ranges include their last letter: the Coptic block's letters, and those encoded in the
  // Greek block.
  for (auto [first, last] : {std::pair{U'\u2C80', U'\u2CB1'}, std::pair{U'\u03E2', U'\u03EF'}}) {
    for (char32_t c = first; c <= last; ++c) {
      const int face = chain.FaceFor(c);
      // Stops at an uncovered letter, whose negative index must not reach chain.face().
      ASSERT_GE(face, 0) << std::hex << "U+" << unsigned(c);
      EXPECT_NE(chain.face(face).GlyphFor(c), 0u) << std::hex << "U+" << unsigned(c);
    }
  }
}

TEST(FontMatch, MatchesOnlyTheExactFamily) {
  // The lower-case query shows that letter case is ignored, though the name must otherwise match.
  const auto coptic = MatchFontFamily("noto sans coptic");
  ASSERT_TRUE(coptic.has_value());
  EXPECT_NE(coptic->path.find("NotoSansCoptic"), std::string::npos) << coptic->path;
  EXPECT_FALSE(MatchFontFamily("Quillora No Such Family").has_value());
}

TEST(FontLibrary, FallsBackToPathsThenReportsWhatItTried) {
  FontLibrary library;
  LogCapture log;
  // The family and the first path both fail, leaving the second path to supply the face.
  FontFace* face = library.Find({{"Quillora No Such Family"}, {"/nonexistent.ttf", kCopticPath}});
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->path(), kCopticPath);
  EXPECT_EQ(library.Open(kCopticPath), face) << "a file is opened once";

  EXPECT_EQ(library.Find({{"Quillora No Such Family"}, {"/nonexistent.ttf"}}), nullptr);
  EXPECT_TRUE(log.ContainsError("'Quillora No Such Family'"));
  EXPECT_TRUE(log.ContainsError("/nonexistent.ttf"));
}

TEST(FontLibrary, RejectsAFileThatIsNotAFont) {
  const auto path = std::filesystem::temp_directory_path() / "quillora_text_not_a_font.ttf";
  // The temporary stream closes at once, so the text is in the file before Open reads it.
  std::ofstream(path) << "this is not a font";
  FontLibrary library;
  LogCapture log;
  EXPECT_EQ(library.Open(path.string()), nullptr);
  EXPECT_TRUE(log.ContainsError(path.string()));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine

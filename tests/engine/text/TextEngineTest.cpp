/*
 * Checks TextEngine through what Layout returns (lines, placed glyphs, quads) and through its
 * counters of shaping, rasterising and cached layouts. The fixture builds a new engine for each
 * test over one shared font chain, so counters and cache start afresh while the fonts stay open. A
 * glyph's cluster is the index of a decoded character, not of a byte, and glyphs are listed left
 * to right; comparing the two gives visual against logical order. Layout returns a reference, and
 * an equal input gives the very same object back, so tests that need a result after further calls
 * copy it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "TestFonts.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/text/TextEngine.h"

namespace engine {
namespace {

// Positions of the faces in the shared chain, compared with PlacedGlyph::face. They hold only
// while the chain lists its fonts in this order.
constexpr int kLatin = 0;
constexpr int kArabic = 1;
constexpr int kCoptic = 2;

class TextEngineTest : public ::testing::Test {
 protected:
  TextEngineTest() : engine_(testing::SharedChain()) {}

  // Width of the text on one unbounded line.
  float NaturalWidth(std::string_view text) { return engine_.Layout(text, style_, 0, 0).width; }

  TextEngine engine_;
  // Starts from the defaults in each test. Layout takes the style as an argument, so a change here
  // affects only later calls.
  TextStyle style_;
};

// Keeps the glyphs' visual order, so a right-to-left word gives falling numbers, such as 4, 3, 2,
// 1, 0 for five Arabic letters.
std::vector<uint32_t> Clusters(const LayoutLine& line) {
  std::vector<uint32_t> clusters;
  for (const PlacedGlyph& glyph : line.glyphs) clusters.push_back(glyph.cluster);
  return clusters;
}

// Faces of the non-space glyphs left to right, repeats collapsed: the visual order of the runs.
std::vector<int> RunFaces(const LayoutLine& line, std::string_view utf8) {
  // Clusters index characters, so the UTF-8 must be decoded first: a Coptic letter is three bytes
  // but one cluster.
  const std::u32string text = Utf8::Decode(utf8).text;
  std::vector<int> faces;
  for (const PlacedGlyph& glyph : line.glyphs) {
    // Spaces are left out so that the result does not depend on which neighbour's face a space was
    // shaped with.
    if (text[glyph.cluster] == U' ') continue;
    // Only adjacent repeats collapse: a face that comes back after another one is listed again.
    if (faces.empty() || faces.back() != glyph.face) faces.push_back(glyph.face);
  }
  return faces;
}

// Every character of the text but the spaces appears exactly once, lines in logical order.
void ExpectEveryCharacterOnce(const TextLayout& layout, std::string_view utf8) {
  const std::u32string text = Utf8::Decode(utf8).text;
  std::set<uint32_t> seen;
  uint32_t lineStart = 0;
  for (const LayoutLine& line : layout.lines) {
    const std::vector<uint32_t> clusters = Clusters(line);
    // A blank line has no smallest cluster, and dereferencing min_element's result on an empty
    // range is undefined.
    if (clusters.empty()) continue;
    // The smallest cluster, not the first glyph's: in a right-to-left line the first character is
    // the last glyph.
    const uint32_t first = *std::min_element(clusters.begin(), clusters.end());
    EXPECT_GE(first, lineStart) << "lines must follow the logical order";
    // From here on lineStart is the largest cluster of this line, and the next line may not begin
    // before it.
    lineStart = *std::max_element(clusters.begin(), clusters.end());
    seen.insert(clusters.begin(), clusters.end());
  }
  for (uint32_t i = 0; i < text.size(); ++i) {
    // Spaces are exempt because wrapping drops the one at the end of a line.
    if (text[i] != U' ') {
      EXPECT_TRUE(seen.count(i)) << "character " << i << " is missing";
    }
  }
}

TEST_F(TextEngineTest, ArabicIsJoinedAndRightToLeft) {
  const std::vector<std::string> letters = {"م", "ر", "ح", "ب", "ا"};
  const TextLayout& layout = engine_.Layout("مرحبا", style_, 0, 0);
  ASSERT_EQ(layout.lineCount(), 1);
  // A copy, because the loop below calls Layout on the same engine and still reads this line.
  const LayoutLine line = layout.lines[0];
  EXPECT_TRUE(line.rightToLeft);
  EXPECT_EQ(Clusters(line), (std::vector<uint32_t>{4, 3, 2, 1, 0}))
      << "the first letter is the rightmost glyph";
  for (size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
  for (size_t k = 0; k < letters.size(); ++k) {
    // A letter laid out alone has no neighbours to join, which gives the isolated form to compare
    // with.
    const uint32_t isolated = engine_.Layout(letters[k], style_, 0, 0).lines[0].glyphs[0].glyph;
    // Turns logical order into visual: letter 0 is glyph 5 - 1 - 0 = 4, the rightmost.
    const PlacedGlyph& joined = line.glyphs[letters.size() - 1 - k];
    EXPECT_EQ(joined.face, kArabic);
    // Holds for all five letters: the second joins only to the one before it, so the third starts
    // a new joined group, but each still has a neighbour on one side.
    EXPECT_NE(joined.glyph, isolated) << "letter " << k << " should take a joining form";
  }
}

// One text with its expected direction and faces from left to right. An empty direction leaves the
// choice to the text itself.
struct DirectionCase {
  const char* name;
  std::string text;
  std::optional<TextDirection> direction;
  bool rightToLeft;
  std::vector<int> runFaces;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DirectionCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) {
  *os << c.name;
}

class TextDirectionTest : public TextEngineTest,
                          public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(TextDirectionTest, RunsComeInVisualOrder) {
  const DirectionCase& c = GetParam();
  style_.baseDirection = c.direction;
  const TextLayout& layout = engine_.Layout(c.text, style_, 0, 0);
  ASSERT_EQ(layout.lineCount(), 1);
  EXPECT_EQ(layout.lines[0].rightToLeft, c.rightToLeft);
  EXPECT_EQ(RunFaces(layout.lines[0], c.text), c.runFaces);
  // Inside each run the Arabic letters run right to left and the others left to right.
  const auto& glyphs = layout.lines[0].glyphs;
  for (size_t i = 1; i < glyphs.size(); ++i) {
    // Neighbours with different faces belong to different runs, whose order the runFaces check has
    // already covered.
    if (glyphs[i].face != glyphs[i - 1].face) continue;
    if (glyphs[i].face == kArabic) {
      EXPECT_LT(glyphs[i].cluster, glyphs[i - 1].cluster);
    } else {
      EXPECT_GT(glyphs[i].cluster, glyphs[i - 1].cluster);
    }
  }
}

// In a right-to-left line, two left-to-right words side by side keep their own order as one block.
// Forced right to left, the Arabic word, last in the text, goes to the far left and Coptic stays
// before Latin: Arabic, Coptic, Latin. With the Arabic word first in the text it lands on the far
// right instead: Latin, Coptic, Arabic. The lambda's names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Mixed, TextDirectionTest,
    ::testing::Values(
        DirectionCase{
            "AutoFromCoptic", "ⲁⲗⲫⲁ Alfa ألفا", std::nullopt, false, {kCoptic, kLatin, kArabic}},
        DirectionCase{"ForcedLeftToRight",
                      "ⲁⲗⲫⲁ Alfa ألفا",
                      TextDirection::LeftToRight,
                      false,
                      {kCoptic, kLatin, kArabic}},
        DirectionCase{"ForcedRightToLeft",
                      "ⲁⲗⲫⲁ Alfa ألفا",
                      TextDirection::RightToLeft,
                      true,
                      {kArabic, kCoptic, kLatin}},
        DirectionCase{
            "AutoFromArabic", "ألفا Alfa ⲁⲗⲫⲁ", std::nullopt, true, {kLatin, kCoptic, kArabic}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEngineTest, DigitsInsideArabicKeepTheirOrder) {
  // Characters 0 to 3 are the word, 4 the space and 5 to 7 the digits. The line runs right to
  // left, so the number stands left of the word, but a number itself is read left to right.
  const TextLayout& layout = engine_.Layout("ألفا 123", style_, 0, 0);
  const std::vector<uint32_t> clusters = Clusters(layout.lines[0]);
  // Visual: 1 2 3, space, then the word right to left.
  EXPECT_EQ(clusters, (std::vector<uint32_t>{5, 6, 7, 4, 3, 2, 1, 0}));
}

TEST_F(TextEngineTest, CopticLettersOfBothBlocksRenderWithoutMissingGlyphs) {
  std::string letters;
  // Both ends are inclusive: 0x2CB1 - 0x2C80 + 1 = 50 letters and 0x03EF - 0x03E2 + 1 = 14.
  for (auto [first, last] : {std::pair{U'\u2C80', U'\u2CB1'}, std::pair{U'\u03E2', U'\u03EF'}}) {
    for (char32_t c = first; c <= last; ++c) {
      // Three-byte and two-byte sequences: the blocks sit on both sides of U+0800.
      if (c >= 0x800) {
        // The lead byte takes the top four bits, and each following byte six more: U+2C80 becomes
        // E2 B2 80.
        letters += char(0xE0 | (c >> 12));
        letters += char(0x80 | ((c >> 6) & 0x3F));
      } else {
        // The lead byte takes the top five of eleven bits: U+03E2 becomes CF A2.
        letters += char(0xC0 | (c >> 6));
      }
      letters += char(0x80 | (c & 0x3F));
    }
  }
  const TextLayout& layout = engine_.Layout(letters, style_, 0, 0);
  ASSERT_EQ(layout.lineCount(), 1);
  ASSERT_EQ(layout.lines[0].glyphs.size(), 50u + 14u);
  for (const PlacedGlyph& glyph : layout.lines[0].glyphs) {
    EXPECT_EQ(glyph.face, kCoptic) << "cluster " << glyph.cluster;
    // Glyph 0 is the font's missing-glyph box, so a face match alone would not prove that the
    // letter exists.
    EXPECT_NE(glyph.glyph, 0u) << "cluster " << glyph.cluster;
  }
  // Each letter has ink, so each of the 64 glyphs yields a quad.
  EXPECT_EQ(layout.quads.size(), 64u);
}

TEST_F(TextEngineTest, SentenceWrapsAtSpacesFillingEachLine) {
  const std::string sentence = "the quick brown fox jumps over the lazy dog";
  // The small slack keeps rounding from pushing "quick" to the next line, yet leaves no room for
  // another word.
  const float box = NaturalWidth("the quick") + 0.5f;
  const TextLayout& layout = engine_.Layout(sentence, style_, box, 0);
  ASSERT_GE(layout.lineCount(), 4);
  // "the quick" is characters 0 to 8; the space at 9 is dropped at the break.
  EXPECT_EQ(Clusters(layout.lines[0]), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  for (const LayoutLine& line : layout.lines) {
    EXPECT_LE(line.width, box);
    ASSERT_FALSE(line.glyphs.empty());
    const uint32_t first = line.glyphs.front().cluster;
    // The test for 0 comes first so that the index never goes below the start. The text is ASCII,
    // so a cluster is also a byte index here.
    EXPECT_TRUE(first == 0 || sentence[first - 1] == ' ') << "line starts inside a word";
    EXPECT_NE(sentence[line.glyphs.back().cluster], ' ') << "trailing space kept";
  }
  ExpectEveryCharacterOnce(layout, sentence);
  EXPECT_NEAR(layout.height, layout.lineCount() * layout.lines[0].height, 0.01f);
}

TEST_F(TextEngineTest, ArabicWrapsInLogicalOrderAndEachLineReadsRightToLeft) {
  const std::string sentence = "مرحبا بكم في لعبة الحروف القبطية";
  // Just over half the full width, so the sentence cannot fit on one line.
  const float box = NaturalWidth(sentence) * 0.55f;
  const TextLayout& layout = engine_.Layout(sentence, style_, box, 0);
  ASSERT_GE(layout.lineCount(), 2);
  ExpectEveryCharacterOnce(layout, sentence);
  for (const LayoutLine& line : layout.lines) {
    EXPECT_LE(line.width, box);
    EXPECT_TRUE(line.rightToLeft);
    const std::vector<uint32_t> clusters = Clusters(line);
    EXPECT_EQ(clusters.back(), *std::min_element(clusters.begin(), clusters.end()))
        << "the line's first character is its rightmost glyph";
    // Start follows the line's direction, so the slack lies on the left and the line ends at the
    // box's right edge.
    EXPECT_NEAR(line.x + line.width, box, 0.01f) << "Start is the right edge";
  }
  // The first character of the whole text is on the top line: wrapping goes by logical order, not
  // by what stands leftmost.
  EXPECT_EQ(layout.lines[0].glyphs.back().cluster, 0u);
}

TEST_F(TextEngineTest, OverlongWordBreaksBetweenClusters) {
  const std::string word = "Supercalifragilisticexpialidocious";
  const float box = 100.0f;
  const TextLayout& layout = engine_.Layout(word, style_, box, 0);
  // No line is wider than the box, so there cannot be fewer lines than the width divided by it,
  // rounded down: 350 in a box of 100 gives at least 3.
  EXPECT_GE(layout.lineCount(), static_cast<int>(NaturalWidth(word) / box));
  for (const LayoutLine& line : layout.lines) EXPECT_LE(line.width, box);
  ExpectEveryCharacterOnce(layout, word);
}

TEST_F(TextEngineTest, CombiningMarksStayWithTheirLetter) {
  // Coptic letters under a combining overline, in a box too narrow for the word.
  const std::string word = "ⲁ̅ⲃ̅ⲅ̅ⲇ̅ⲉ̅ⲍ̅ⲏ̅ⲑ̅";
  // A third of the width forces breaks inside the word, where a mark could be parted from its
  // letter.
  const TextLayout& layout = engine_.Layout(word, style_, NaturalWidth(word) / 3.0f, 0);
  ASSERT_GE(layout.lineCount(), 3);
  std::set<uint32_t> clustersSeenOnEarlierLines;
  for (const LayoutLine& line : layout.lines) {
    std::set<uint32_t> clusters;
    for (const PlacedGlyph& glyph : line.glyphs) {
      // Letter k is character 2k and its overline 2k + 1. Shaping merges both into the letter's
      // cluster, so an odd number would be a mark standing on its own.
      EXPECT_EQ(glyph.cluster % 2, 0u) << "a mark's glyph belongs to its letter's cluster";
      EXPECT_NE(glyph.glyph, 0u);
      clusters.insert(glyph.cluster);
    }
    // A cluster met again on a later line would mean that a letter and its mark were split by the
    // break.
    for (uint32_t cluster : clusters) EXPECT_FALSE(clustersSeenOnEarlierLines.count(cluster));
    clustersSeenOnEarlierLines.insert(clusters.begin(), clusters.end());
  }
  // Eight letters, clusters 0 to 14 in steps of two.
  EXPECT_EQ(clustersSeenOnEarlierLines.size(), 8u);
}

TEST_F(TextEngineTest, BreaksAfterAHyphenInsideAWord) {
  const float box = std::max(NaturalWidth("well-"), NaturalWidth("known")) + 1.0f;
  // Guards the premise: if the whole word fitted, there would be no break to look at.
  ASSERT_LT(box, NaturalWidth("well-known"));
  const TextLayout& layout = engine_.Layout("well-known", style_, box, 0);
  ASSERT_EQ(layout.lineCount(), 2);
  // "well-" is characters 0 to 4, so the hyphen stays on the first line and the second begins with
  // the k.
  EXPECT_EQ(layout.lines[1].glyphs.front().cluster, 5u);
}

TEST_F(TextEngineTest, NewlinesStartParagraphsAndWrapCanBeTurnedOff) {
  const TextLayout& paragraphs = engine_.Layout("one\ntwo\r\nthree", style_, 0, 0);
  ASSERT_EQ(paragraphs.lineCount(), 3);
  EXPECT_EQ(paragraphs.lines[1].glyphs.front().cluster, 4u);
  // The carriage return is character 7 and the newline 8. Together they make one break and no
  // glyph, so "three" starts at 9 and has exactly five glyphs.
  EXPECT_EQ(paragraphs.lines[2].glyphs.front().cluster, 9u);
  EXPECT_EQ(paragraphs.lines[2].glyphs.size(), 5u);
  EXPECT_GT(paragraphs.lines[1].top, paragraphs.lines[0].top);

  // The box of 50 would otherwise break this text; without wrapping its width no longer limits the
  // line.
  style_.wrap = false;
  EXPECT_EQ(engine_.Layout("the quick brown fox", style_, 50.0f, 0).lineCount(), 1);
}

TEST_F(TextEngineTest, TextWithNothingToDrawStillHasLines) {
  // The expected count is one more than the number of breaks, with "\r\n" as a single break:
  // "a\n\n" has two breaks and so three lines, the last two blank.
  const std::vector<std::pair<std::string, int>> cases = {{"", 1},   {"   ", 1},   {"\t", 1},
                                                          {"\n", 2}, {"a\n\n", 3}, {"\r\n", 2}};
  LogCapture log;
  for (const auto& [text, lines] : cases) {
    const TextLayout& layout = engine_.Layout(text, style_, 200, 0);
    EXPECT_EQ(layout.lineCount(), lines) << '"' << text << '"';
    EXPECT_GT(layout.height, 0.0f) << '"' << text << '"';
    // Spaces and a tab at the end of a line do not count towards its width.
    EXPECT_FLOAT_EQ(layout.lines.back().width, 0.0f) << '"' << text << '"';
  }
  // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

TEST_F(TextEngineTest, EachParagraphTakesItsOwnDirection) {
  const TextLayout& layout = engine_.Layout("Alfa\nألفا", style_, 300.0f, 0);
  ASSERT_EQ(layout.lineCount(), 2);
  EXPECT_FALSE(layout.lines[0].rightToLeft);
  EXPECT_TRUE(layout.lines[1].rightToLeft);
  EXPECT_FLOAT_EQ(layout.lines[0].x, 0.0f);
  // The second paragraph found its own direction, so its Start is the right edge of the 300 wide
  // box.
  EXPECT_NEAR(layout.lines[1].x + layout.lines[1].width, 300.0f, 0.01f);
}

// A fraction of 0 puts the text at the left or top edge, 1 at the right or bottom, and 0.5 in the
// middle.
struct AlignCase {
  const char* name;
  std::string text;
  HorizontalAlign horizontal;
  VerticalAlign vertical;
  // Expected offsets as fractions of the slack (box minus text) on each axis.
  float xFraction;
  float yFraction;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
  *os << c.name;
}

class TextAlignTest : public TextEngineTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, OffsetsTheLineAndItsQuadsInTheBox) {
  const AlignCase& c = GetParam();
  constexpr float kWidth = 400.0f;
  constexpr float kHeight = 200.0f;
  // Copied before the style changes: it is the default placement, from which the shift of the line
  // and its quads is measured.
  const TextLayout reference = engine_.Layout(c.text, style_, kWidth, kHeight);
  style_.horizontal = c.horizontal;
  style_.vertical = c.vertical;
  const TextLayout& layout = engine_.Layout(c.text, style_, kWidth, kHeight);
  ASSERT_EQ(layout.lineCount(), 1);
  const LayoutLine& line = layout.lines[0];
  EXPECT_NEAR(line.x, c.xFraction * (kWidth - line.width), 0.01f);
  EXPECT_NEAR(line.top, c.yFraction * (kHeight - layout.height), 0.01f);
  // The quads move with the line (within the whole-pixel snapping).
  const float dx = line.x - reference.lines[0].x;
  const float dy = line.top - reference.lines[0].top;
  ASSERT_EQ(layout.quads.size(), reference.quads.size());
  for (size_t i = 0; i < layout.quads.size(); ++i) {
    EXPECT_NEAR(layout.quads[i].destination.x, reference.quads[i].destination.x + dx, 1.0f);
    EXPECT_NEAR(layout.quads[i].destination.y, reference.quads[i].destination.y + dy, 1.0f);
  }
}

// Start and End follow the text's direction: Start is 0 for "Hello" but 1 for the Arabic word, and
// End the reverse. Vertical fractions do not depend on direction.
INSTANTIATE_TEST_SUITE_P(
    Box, TextAlignTest,
    ::testing::Values(
        AlignCase{"LtrStartTop", "Hello", HorizontalAlign::Start, VerticalAlign::Top, 0, 0},
        AlignCase{"LtrCenterMiddle", "Hello", HorizontalAlign::Center, VerticalAlign::Middle, 0.5f,
                  0.5f},
        AlignCase{"LtrEndBottom", "Hello", HorizontalAlign::End, VerticalAlign::Bottom, 1, 1},
        AlignCase{"RtlStartTop", "مرحبا", HorizontalAlign::Start, VerticalAlign::Top, 1, 0},
        AlignCase{"RtlCenterBottom", "مرحبا", HorizontalAlign::Center, VerticalAlign::Bottom, 0.5f,
                  1},
        AlignCase{"RtlEndMiddle", "مرحبا", HorizontalAlign::End, VerticalAlign::Middle, 0, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEngineTest, CentredLinesAreCentredOneByOne) {
  style_.horizontal = HorizontalAlign::Center;
  const float box = NaturalWidth("the quick") + 0.5f;
  const TextLayout& layout = engine_.Layout("the quick fox", style_, box, 0);
  ASSERT_EQ(layout.lineCount(), 2);
  // Each line is centred by its own slack. Centring the paragraph as one block would give both
  // lines the same x.
  for (const LayoutLine& line : layout.lines) EXPECT_NEAR(line.x, (box - line.width) / 2, 0.01f);
  EXPECT_GT(layout.lines[1].x, layout.lines[0].x);
}

TEST_F(TextEngineTest, LineSpacingScalesLineHeight) {
  const float single = engine_.Layout("a\nb", style_, 0, 0).height;
  style_.lineSpacing = 1.5f;
  // Every line's height is scaled, so the total grows by the same factor.
  EXPECT_NEAR(engine_.Layout("a\nb", style_, 0, 0).height, single * 1.5f, 0.01f);
}

TEST_F(TextEngineTest, RepeatedLayoutShapesAndRastersNothing) {
  const TextLayout& first = engine_.Layout("ⲁⲗⲫⲁ Alfa ألفا", style_, 300, 100);
  const long shapes = engine_.shapeCalls();
  const long rasters = engine_.rasterizeCalls();
  EXPECT_EQ(shapes, 3) << "one run per script, each space with the word before it";
  const TextLayout& second = engine_.Layout("ⲁⲗⲫⲁ Alfa ألفا", style_, 300, 100);
  // Equal addresses prove that the cached entry itself came back, not a fresh layout that looks
  // the same.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(engine_.shapeCalls(), shapes);
  EXPECT_EQ(engine_.rasterizeCalls(), rasters);
}

TEST_F(TextEngineTest, EqualInputsShareOneCacheEntry) {
  style_.color.r = 0.0f;
  engine_.Layout("Alfa", style_, 0, 0);
  const long shapes = engine_.shapeCalls();
  // Negative zero equals zero but differs in its bits, so a key hashed from raw bits would miss
  // here.
  style_.color.r = -0.0f;
  engine_.Layout("Alfa", style_, 0, 0);
  // NaN is not equal even to itself, so a key that kept it would never be found again. Negative
  // and NaN sizes must both become "no box" before the lookup.
  engine_.Layout("Alfa", style_, -5.0f, std::numeric_limits<float>::quiet_NaN());
  engine_.Layout("Alfa", style_, std::numeric_limits<float>::quiet_NaN(), -1.0f);
  EXPECT_EQ(engine_.shapeCalls(), shapes) << "no box, whatever its spelling, is one key";
  EXPECT_EQ(engine_.cachedLayouts(), 1u);
}

TEST_F(TextEngineTest, AnyChangeOfStyleOrBoxIsANewLayout) {
  const TextLayout base = engine_.Layout("Alfa", style_, 300, 100);
  std::vector<std::pair<TextStyle, std::pair<float, float>>> variants;
  // Starts from a copy of the fixture's style, so a variant differs from the base only in what its
  // change sets or in the box.
  auto vary = [&](auto change, float width = 300, float height = 100) {
    TextStyle style = style_;
    change(style);
    variants.push_back({style, {width, height}});
  };
  vary([](TextStyle& s) { s.color.r = 1.0f; });
  vary([](TextStyle& s) { s.size = 40.0f; });
  vary([](TextStyle& s) { s.horizontal = HorizontalAlign::End; });
  vary([](TextStyle& s) { s.vertical = VerticalAlign::Bottom; });
  vary([](TextStyle& s) { s.outlineWidth = 2.0f; });
  // The width is set too, so this differs from the variant before it in the outline's colour
  // alone.
  vary([](TextStyle& s) {
    s.outlineColor.g = 1.0f;
    s.outlineWidth = 2.0f;
  });
  vary([](TextStyle& s) { s.baseDirection = TextDirection::RightToLeft; });
  vary([](TextStyle& s) { s.lineSpacing = 2.0f; });
  vary([](TextStyle&) {}, 200, 100);
  vary([](TextStyle&) {}, 300, 50);
  for (const auto& [style, box] : variants) {
    engine_.Layout("Alfa", style, box.first, box.second);
  }
  // Ten variants and the base make eleven entries; a field left out of the key would merge two of
  // them.
  EXPECT_EQ(engine_.cachedLayouts(), 1 + variants.size());
  EXPECT_EQ(engine_.Layout("Alfa", variants[0].first, 300, 100).quads[0].color.r, 1.0f);
}

TEST_F(TextEngineTest, CacheForgetsTheLeastRecentlyUsedLayout) {
  // The last argument is the number of layouts the cache may hold.
  TextEngine small(testing::SharedChain(), 1024, 2);
  small.Layout("a", style_, 0, 0);
  small.Layout("b", style_, 0, 0);
  small.Layout("a", style_, 0, 0);  // "b" is now the oldest
  small.Layout("c", style_, 0, 0);
  EXPECT_EQ(small.cachedLayouts(), 2u);
  const long shapes = small.shapeCalls();
  // These two lookups must come before "b" is laid out again, since that would push one of them
  // out.
  small.Layout("a", style_, 0, 0);
  small.Layout("c", style_, 0, 0);
  EXPECT_EQ(small.shapeCalls(), shapes);
  small.Layout("b", style_, 0, 0);
  // "b" was dropped, so its single run is shaped once more.
  EXPECT_EQ(small.shapeCalls(), shapes + 1);
}

TEST_F(TextEngineTest, EachGlyphIsRasterisedOnce) {
  const TextLayout& banana = engine_.Layout("banana", style_, 0, 0);
  EXPECT_EQ(engine_.rasterizeCalls(), 3) << "b, a and n";
  EXPECT_EQ(engine_.atlas().glyphCount(), 3u);
  ASSERT_EQ(banana.quads.size(), 6u);
  // In "banana" quads 1, 3 and 5 are the letter a, and they share one place in the atlas.
  EXPECT_EQ(banana.quads[1].source.x, banana.quads[3].source.x);
  EXPECT_EQ(banana.quads[1].source.y, banana.quads[5].source.y);
  // A new text but no new letters, so the layout is new and its bitmaps are not.
  engine_.Layout("nab", style_, 0, 0);
  EXPECT_EQ(engine_.rasterizeCalls(), 3);
  style_.size = 48.0f;
  engine_.Layout("nab", style_, 0, 0);
  EXPECT_EQ(engine_.rasterizeCalls(), 6) << "another size is another bitmap";
}

TEST_F(TextEngineTest, QuadsPointAtCoverageInADirtyPage) {
  const TextLayout& layout = engine_.Layout("ⲁ", style_, 0, 0);
  ASSERT_EQ(layout.quads.size(), 1u);
  const GlyphQuad& quad = layout.quads[0];
  const AtlasPage& page = engine_.atlas().page(quad.page);
  int inked = 0;
  for (int y = 0; y < quad.source.height; ++y) {
    for (int x = 0; x < quad.source.width; ++x) {
      // Pixels are stored row by row, page.size to a row. The comparison adds 1 for each pixel
      // covered by more than about half.
      inked += page.pixels[(int(quad.source.y) + y) * page.size + int(quad.source.x) + x] > 128;
    }
  }
  EXPECT_GT(inked, 20);
  // Texture coordinates are fractions of the page: a source x of 64 on a page of 1024 would give
  // 0.0625.
  EXPECT_FLOAT_EQ(quad.u0, quad.source.x / page.size);
  EXPECT_FLOAT_EQ(quad.v1, (quad.source.y + quad.source.height) / page.size);
  EXPECT_FALSE(page.dirty.empty());
  // The dirty rectangle must enclose the new glyph's pixels.
  EXPECT_LE(page.dirty.x0, quad.source.x);
  EXPECT_GE(page.dirty.y1, quad.source.y + quad.source.height);
  // The glyph sits on the baseline: its top above, inside the line.
  EXPECT_LT(quad.destination.y, layout.lines[0].baseline);
  EXPECT_GE(quad.destination.y, 0.0f);
}

TEST_F(TextEngineTest, OutlinesAreDrawnFirstAndAroundTheFill) {
  style_.outlineWidth = 3.0f;
  style_.color = {1, 1, 1, 1};
  style_.outlineColor = {0.1f, 0.1f, 0.2f, 1};
  const TextLayout& layout = engine_.Layout("Ab", style_, 0, 0);
  // Two outlines, then two fills. With all outlines first, no letter's outline can cover its
  // neighbour's fill.
  ASSERT_EQ(layout.quads.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    const GlyphQuad& outline = layout.quads[i];
    const GlyphQuad& fill = layout.quads[i + 2];
    EXPECT_EQ(outline.color, style_.outlineColor);
    EXPECT_EQ(fill.color, style_.color);
    // The outline reaches 3 beyond the fill on each side, so it starts 3 further left and is 6
    // wider. The tolerances leave room for whole-pixel bitmaps.
    EXPECT_NEAR(outline.destination.x, fill.destination.x - 3.0f, 1.0f);
    EXPECT_NEAR(outline.destination.width, fill.destination.width + 6.0f, 2.0f);
  }
}

TEST_F(TextEngineTest, BadInputIsReportedAndShownAsFarAsPossible) {
  LogCapture log;
  // The literal is split because a hex escape takes every hex digit after it, and "b" is one.
  const TextLayout& malformed = engine_.Layout(
      "a\xFF"
      "b",
      style_, 0, 0);
  EXPECT_TRUE(log.ContainsError("malformed UTF-8 at byte 1"));
  // The bad byte still takes up one glyph between a and b.
  EXPECT_EQ(malformed.lines[0].glyphs.size(), 3u);

  // None of the chain's fonts has this letter, so the error must name its code point.
  engine_.Layout("ⴰ", style_, 0, 0);
  EXPECT_TRUE(log.ContainsError("U+2D30"));

  style_.size = 0.0f;
  EXPECT_TRUE(engine_.Layout("a", style_, 0, 0).quads.empty());
  EXPECT_TRUE(log.ContainsError("font size"));
}

TEST(TextEngineWithoutFonts, LaysOutNothingAndDoesNotCrash) {
  // The braces make this an object; with parentheses, TextEngine engine(FontChain()) would declare
  // a function.
  TextEngine engine{FontChain{}};
  const TextLayout& layout = engine.Layout("Alfa", TextStyle{}, 100, 100);
  EXPECT_TRUE(layout.quads.empty());
  // Without a font there is no line height, so not even the one line that an empty text gets.
  EXPECT_EQ(layout.lineCount(), 0);
}

}  // namespace
}  // namespace engine

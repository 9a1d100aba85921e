/*
 * Checks that input recordings survive being written and parsed, and that bad lines are reported
 * without losing the good ones. ParseText feeds text to the parser under a fixed file name, and
 * ExpectSame compares the resulting entries. The bad line table runs one test per row, placing the
 * row between two valid lines. LogCapture must be in place before parsing, since problems reach
 * the log and not the returned recording.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/InputRecording.h"

namespace engine::test {
namespace {

using Kind = InputEvent::Kind;
using Entry = InputRecording::Entry;

// Compares field by field, so a failure names the part that differs.
void ExpectSame(const Entry& actual, const Entry& expected) {
  EXPECT_EQ(actual.frame, expected.frame);
  EXPECT_EQ(actual.event.kind, expected.event.kind);
  EXPECT_EQ(actual.event.pointer, expected.event.pointer);
  EXPECT_EQ(actual.event.position, expected.event.position);
  EXPECT_EQ(actual.event.key, expected.event.key);
}

// The name is only a label for error messages; the text comes from the string and no file is
// opened.
InputRecording ParseText(const std::string& text) {
  std::istringstream in(text);
  return InputRecording::Parse(in, "play.rec");
}

// The values are picked to be awkward: fractions with no exact decimal form, very small and large
// coordinates, and a frame number of 9000000000, beyond 32 bits. Positions are compared exactly,
// so the written text must hold enough digits to restore the same float.
TEST(InputRecordingTest, EveryKindOfEventReadsBackExactly) {
  const std::vector<Entry> entries = {
      {0, {Kind::PointerDown, 0, Vec2(640, 360)}},
      {0, {Kind::PointerMove, 0, Vec2(0.1f, 1.0f / 3.0f)}},
      {1, {Kind::PointerUp, 0, Vec2(-3.25f, 719.999f)}},
      {1, {Kind::PointerCancel, 12, Vec2(1e-7f, 123456.79f)}},
      {40, {Kind::KeyDown, 0, {}, 32}},
      {9000000000, {Kind::KeyUp, 0, {}, 1073741906}},
  };
  // The header goes through the parser as well and must neither add an entry nor log an error.
  std::string text = std::string(InputRecording::kHeader) + "\n";
  for (const Entry& entry : entries) text += InputRecording::FormatLine(entry) + "\n";

  LogCapture log;
  const InputRecording recording = ParseText(text);
  ASSERT_EQ(recording.entries().size(), entries.size()) << text;
  for (size_t i = 0; i < entries.size(); ++i) ExpectSame(recording.entries()[i], entries[i]);
  EXPECT_TRUE(log.entries().empty());
}

TEST(InputRecordingTest, ReadsTheDocumentedFormBySpacesCommentsAndBlankLines) {
  // Mixes leading spaces, a tab, a trailing space and a carriage return, so fields must split on
  // any run of whitespace.
  const InputRecording recording = ParseText(
      "# a hand-written recording\n"
      "\n"
      "  3   down\t2 10.5 20 \r\n"
      "7 keydown 13\n");
  ASSERT_EQ(recording.entries().size(), 2u);
  ExpectSame(recording.entries()[0], {3, {Kind::PointerDown, 2, Vec2(10.5f, 20)}});
  ExpectSame(recording.entries()[1], {7, {Kind::KeyDown, 0, {}, 13}});
}

// One faulty line and the start of the message it should cause.
struct BadLine {
  const char* line;
  const char* problem;
};

// GoogleTest finds this overload by argument type and uses it to show the line in its output
// instead of raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
  *out << '"' << c.line << '"';
}

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// The faulty line is the third of the text, which gives the 3 in the expected message. Its
// neighbours are at frames 2 and 9, so most rows use frame 4, which is in order and leaves just
// the intended fault. The row at frame 1 breaks the order on purpose.
TEST_P(BadLineTest, IsReportedWithFileAndLineAndTheRestIsKept) {
  LogCapture log;
  const InputRecording recording =
      ParseText("# header\n2 down 0 1 1\n" + std::string(GetParam().line) + "\n9 up 0 1 1\n");
  EXPECT_TRUE(log.ContainsError(std::string("play.rec:3: ") + GetParam().problem))
      << (log.entries().empty() ? "nothing logged" : log.entries().front().message);
  // One bad line gives one message, even if several of its fields are wrong.
  EXPECT_EQ(log.entries().size(), 1u);
  ASSERT_EQ(recording.entries().size(), 2u);
  // Frame 9 in second place shows that parsing went on after the fault and that the bad line added
  // no entry.
  EXPECT_EQ(recording.entries()[1].frame, 9);
}

// Besides wrong words and field counts, the rows cover numbers that a plain conversion might let
// through: 1e999 is too large for a float, nan is not a position, and 1x has a valid start with
// text left over.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLineTest,
    ::testing::Values(BadLine{"five down 0 1 1", "frame \"five\" is not a frame number"},
                      BadLine{"-1 down 0 1 1", "frame \"-1\" is not a frame number"},
                      BadLine{"4", "expected an event"},
                      BadLine{"4 tap 0 1 1", "expected an event"},
                      BadLine{"4 down 0 1", "a pointer event takes a pointer id and a position"},
                      BadLine{"4 down 0 1 1 1", "a pointer event takes a pointer id"},
                      BadLine{"4 move -2 1 1", "a pointer event takes a pointer id"},
                      BadLine{"4 move 0 1e999 1", "a pointer event takes a pointer id"},
                      BadLine{"4 move 0 nan 1", "a pointer event takes a pointer id"},
                      BadLine{"4 move 0 1x 1", "a pointer event takes a pointer id"},
                      BadLine{"4 keydown", "a key event takes one keycode"},
                      BadLine{"4 keyup 3.5", "a key event takes one keycode"},
                      BadLine{"1 up 0 1 1", "frame 1 comes after frame 2"},
                      BadLine{"seed -3", "a seed line takes one whole number"},
                      BadLine{"seed 1 2", "a seed line takes one whole number"}));

TEST(InputRecordingTest, AFileThatCannotBeReadIsNamed) {
  LogCapture log;
  // An unreadable file gives an empty optional, which callers can tell from a recording that
  // merely has no entries.
  EXPECT_FALSE(InputRecording::Load("no/such/folder/play.rec").has_value());
  EXPECT_TRUE(log.ContainsError("no/such/folder/play.rec"));
}

}  // namespace
}  // namespace engine::test

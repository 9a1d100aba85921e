/*
 * Records a run of one test world to a file, plays it back in a fresh world and compares what game
 * code saw in each frame. WatchInput hooks the Sequences phase and stores one Snapshot string per
 * frame, so two runs can be compared as plain lists of text. Hand-written recording text then pins
 * down the frame in which an event lands, and a path that cannot be opened covers the failing
 * recorder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/math/Random.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

// What game code sees of the input in one frame.
std::string Snapshot(const Input& input) {
  std::ostringstream out;
  // The first three digits are down, held and up, so "110 10,10 [0 0 10,10]" is a pointer that
  // went down this frame at 10,10, with touch 0 in phase 0.
  out << input.pointerDown() << input.pointerHeld() << input.pointerUp() << " "
      << input.pointerPosition().x << "," << input.pointerPosition().y;
  for (const Touch& touch : input.touches()) {
    out << " [" << touch.id << " " << static_cast<int>(touch.phase) << " " << touch.position.x
        << "," << touch.position.y << "]";
  }
  out << (input.KeyDown(32) ? " space-down" : "") << (input.KeyHeld(32) ? " space-held" : "");
  return out.str();
}

// Keeps a snapshot of every frame's input, taken after it took effect.
std::vector<std::string>& WatchInput(testing::World& harness) {
  // The hook holds a shared pointer to the list, so the returned reference outlives this function.
  // The hook also keeps a reference to the harness, which must therefore stay alive while frames
  // run.
  auto frames = std::make_shared<std::vector<std::string>>();
  harness.world().AddPhaseHook(
      FramePhase::Sequences, [frames, &harness] { frames->push_back(Snapshot(harness.input())); });
  harness.world().SetService(frames);
  return *frames;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InputReplayTest, AReplayedRunSeesTheRecordedInputFrameForFrame) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "session.rec";
  std::vector<std::string> recorded;
  int64_t recordedEvents = 0;
  std::vector<int> recordedChance;
  {
    testing::World harness;
    // Recording starts late: its frames count from where it began.
    harness.RunFrames(5);
    const InputRecorder* recorder = InputRecorder::Install(harness.world(), file);
    ASSERT_NE(recorder, nullptr);
    // Drawn right after Install, as the replay's numbers are below, so both lists start from the
    // same point of the random sequence.
    for (int i = 0; i < 4; ++i) recordedChance.push_back(Random::Shared().Range(0, 1 << 30));
    WatchInput(harness);
    harness.Tap({100, 200});
    harness.RunFrames(3);
    harness.Drag({10, 10}, {300, 90}, 0.1, 3);
    harness.Key(32, true);
    harness.RunFrames(2);
    harness.Key(32, false);
    harness.PointerDown({50, 60}, 4);
    harness.RunFrames(12);
    // Copied out because the watched list goes away with this world at the end of the block.
    recorded = harness.world().Service<std::vector<std::string>>();
    recordedEvents = recorder->eventCount();
  }
  const std::string text = ReadAll(file);
  EXPECT_NE(text.find("0 down 0 100 200\n1 up 0 100 200\n"), std::string::npos) << text;

  const std::optional<InputRecording> recording = InputRecording::Load(file);
  ASSERT_TRUE(recording.has_value());
  EXPECT_EQ(static_cast<int64_t>(recording->entries().size()), recordedEvents);
  testing::World replayed;
  std::vector<std::string>& frames = WatchInput(replayed);
  // A fresh clock seed moves the shared generator off the recorded sequence, so equal draws below
  // must come from installing the replay.
  Random::Shared().Seed(Random::ClockSeed());
  const InputReplay& replay = InputReplay::Install(replayed.world(), *recording);
  std::vector<int> replayedChance;
  for (int i = 0; i < 4; ++i) replayedChance.push_back(Random::Shared().Range(0, 1 << 30));
  EXPECT_EQ(replayedChance, recordedChance) << "the replay draws the same chances";
  replayed.RunFrames(static_cast<int>(recorded.size()));
  EXPECT_TRUE(replay.finished());
  EXPECT_EQ(frames, recorded);
  EXPECT_TRUE(replayed.log().entries().empty());
}

TEST(InputReplayTest, EventsTakeEffectExactlyInTheirFrames) {
  std::istringstream text("0 down 0 10 10\n3 move 0 20 20\n3 up 0 20 20\n6 keydown 32\n");
  testing::World harness;
  InputReplay& replay = InputReplay::Install(harness.world(), InputRecording::Parse(text, "t"));
  EXPECT_EQ(replay.lastFrame(), 6);
  std::vector<std::string>& frames = WatchInput(harness);
  harness.RunFrames(8);
  ASSERT_EQ(frames.size(), 8u);
  EXPECT_EQ(frames[0], "110 10,10 [0 0 10,10]");
  // No event belongs to frame 2: the pointer is still held, and its touch has gone from phase 0 to
  // phase 2.
  EXPECT_EQ(frames[2], "010 10,10 [0 2 10,10]");
  // The move and the up share frame 3, so the touch ends at the moved position, 20,20, and is no
  // longer held.
  EXPECT_EQ(frames[3], "001 20,20 [0 3 20,20]");
  // The touch has left the list by now, but the pointer keeps its last position.
  EXPECT_EQ(frames[5], "000 20,20");
  EXPECT_EQ(frames[6], "000 20,20 space-down space-held");
  EXPECT_TRUE(replay.finished());
}

TEST(InputReplayTest, ARecorderThatCannotWriteSaysWhereAndRecordsNothing) {
  testing::World harness;
  EXPECT_EQ(InputRecorder::Install(harness.world(), "/no/such/folder/session.rec"), nullptr);
  EXPECT_TRUE(harness.log().ContainsError("/no/such/folder/session.rec"));
  harness.Tap({1, 1});
  harness.RunFrames(2);
  // A tap is down in one frame and up in the next, so after two frames the up shows that input
  // still works without a recorder.
  EXPECT_TRUE(harness.input().pointerUp());
}

}  // namespace
}  // namespace engine::test

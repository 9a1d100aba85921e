/*
 * Plays short clips of plain grey frames and reads the target texture back to learn which frame is
 * showing. The Playback tests build a three-frame clip in memory at ten frames a second and move
 * it on by calling Advance, or by running the harness in real time. The folder test writes PNG
 * files, loads them through the asset store, and checks the errors logged for clips that are
 * refused.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

// Frame n is filled with grey level 10 * (n + 1), so the target tells which frame it shows.
std::shared_ptr<Texture> Frame(int index, int width = 4) {
  // The width can be changed so that a test can make a frame which does not match the size of the
  // others.
  auto frame = std::make_shared<Texture>(width, 2);
  const auto level = static_cast<uint8_t>(10 * (index + 1));
  frame->Fill({level, level, level, 255});
  return frame;
}

class Playback : public ::testing::Test {
 protected:
  void SetUp() override {
    player_ = &harness_.world().CreateObject("Hint").AddComponent<VideoPlayer>();
    player_->SetClip(std::make_shared<VideoClip>(
        std::vector<std::shared_ptr<Texture>>{Frame(0), Frame(1), Frame(2)}, 10.0f));
  }
  // Undoes the grey level of Frame with whole-number division: red 20 gives 20 / 10 - 1 = 1. The
  // tests call it after Prepare or Play, when there is a target to read.
  int Shown() const { return player_->targetTexture()->GetPixel(1, 1).r / 10 - 1; }

  testing::World harness_;
  VideoPlayer* player_ = nullptr;
};

TEST_F(Playback, ATargetImageShowsTheFramesAsTheyPlay) {
  Image& screen = harness_.world().CreateObject("Screen").AddComponent<Image>();
  player_->targetImage = &screen;
  player_->Play();
  ASSERT_NE(screen.sprite.sprite, nullptr);
  EXPECT_EQ(screen.sprite.sprite->texture(), player_->targetTexture());
  player_->Advance(0.15);
  EXPECT_EQ(screen.sprite.sprite->texture()->GetPixel(1, 1).r, 20);
}

TEST_F(Playback, StepsFramesAtItsRateAndLoops) {
  EXPECT_FALSE(player_->isPrepared());
  ASSERT_TRUE(player_->Prepare());
  EXPECT_EQ(Shown(), 0);
  player_->Play();
  // Each frame lasts 0.1 s and the loop 0.3 s. The running times are 0.05, 0.10, 0.22, 0.31 and
  // 0.56, which wrap to 0.01 and 0.26 for the last two, giving frames 0, 1, 2, 0 and 2.
  const struct {
    double advance;
    int frame;
  } steps[] = {{0.05, 0}, {0.05, 1}, {0.12, 2}, {0.09, 0}, {0.25, 2}};
  for (const auto& step : steps) {
    player_->Advance(step.advance);
    EXPECT_EQ(player_->frame(), step.frame) << "at " << player_->time();
    EXPECT_EQ(Shown(), step.frame);
  }
  EXPECT_TRUE(player_->isPlaying());
  player_->Stop();
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_EQ(Shown(), 0);
}

TEST_F(Playback, WithoutLoopingHoldsTheLastFrame) {
  player_->isLooping = false;
  player_->Play();
  player_->Advance(1.0);
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_EQ(Shown(), 2);
  player_->Play();  // from the end it stays at the end
  player_->Advance(0.05);
  EXPECT_EQ(Shown(), 2);
}

TEST_F(Playback, PlaysOnRealTimeWhileTheGameIsPaused) {
  // With the game clock stopped, 0.15 s of real time must still carry the clip into its second
  // frame.
  harness_.world().clock().SetTimeScale(0);
  player_->Play();
  harness_.RunFor(0.15);
  EXPECT_EQ(player_->frame(), 1);
}

TEST(VideoClips, LoadFromAFolderInNameOrderAndRefuseBadOnes) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "hints" / "miner");
  // The files are written out of order, so finding grey 30 at index 2 shows that names, not
  // creation order, arrange the frames.
  for (int i : {2, 0, 1})
    Frame(i)->SavePng(folder.path() / "hints" / "miner" / ("000" + std::to_string(i) + ".png"));
  // A frame in a folder below the clip's is not one of its frames.
  std::filesystem::create_directories(folder.path() / "hints" / "miner" / "older");
  Frame(5, 8)->SavePng(folder.path() / "hints" / "miner" / "older" / "0009.png");
  testing::World harness({.assetRoots = {folder.path()}});
  const LogCapture& log = harness.log();
  VideoPlayer& player = harness.world().CreateObject("Hint").AddComponent<VideoPlayer>();
  player.clip = "hints/miner";
  ASSERT_TRUE(player.Prepare());
  ASSERT_EQ(player.videoClip()->frameCount(), 3);
  EXPECT_EQ(player.videoClip()->frames()[2]->GetPixel(0, 0).r, 30);

  // A frame 8 pixels wide beside the ones 4 wide makes the whole clip fail to load, instead of
  // being skipped.
  Frame(3, 8)->SavePng(folder.path() / "hints" / "miner" / "0003.png");
  const AssetStore& assets = harness.world().Service<AssetStore>();
  EXPECT_FALSE(VideoClip::Load(assets, {"Video clip", "hints/miner", "the test"}, 10));
  EXPECT_TRUE(log.ContainsError("0003.png is not the size of the first frame"));
  VideoPlayer& missing = harness.world().CreateObject("Missing").AddComponent<VideoPlayer>();
  missing.clip = "hints/none";
  EXPECT_FALSE(missing.Prepare());
  EXPECT_TRUE(log.ContainsError(
      "Video clip \"hints/none\" asked for by VideoPlayer on 'Missing': no hints/none/*.png in"));
  missing.Play();
  EXPECT_FALSE(missing.isPlaying());
  VideoPlayer& escaping = harness.world().CreateObject("Escape").AddComponent<VideoPlayer>();
  escaping.clip = "../outside";
  EXPECT_FALSE(escaping.Prepare());
  EXPECT_TRUE(log.ContainsError("\"../outside\" is not an asset name"));
}

}  // namespace
}  // namespace engine

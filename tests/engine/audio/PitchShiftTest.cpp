/*
 * Checks PitchShift on short sample lists whose results can be worked out by hand, and on input
 * that must give an empty result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/PitchShift.h"

namespace engine::test {
namespace {

using Samples = std::vector<int16_t>;

TEST(PitchShiftTest, ReadsEachChannelAtStepsOfThePitchBlendingNeighbours) {
  // Two channels: a ramp on the left, its negative on the right.
  const Samples stereo{0, 0, 100, -100, 200, -200, 300, -300};
  // Pitch 2 reads frames 0 and 2. Pitch 0.5 reads at 0, 0.5, 1 and so on up to 3.5, which has no
  // right neighbour and so repeats the last frame.
  EXPECT_EQ(PitchShift(stereo, 2, 2), (Samples{0, 0, 200, -200}));
  EXPECT_EQ(PitchShift(stereo, 2, 0.5f), (Samples{0, 0, 50, -50, 100, -100, 150, -150, 200, -200,
                                                  250, -250, 300, -300, 300, -300}));
  EXPECT_EQ(PitchShift(stereo, 2, 1), stereo);
  // Positions 0, 1.5, 3, 4.5 and 6 of eight samples: 1.5 lies between 0 and 100 and gives 50, and
  // 4.5 lies between 200 and -200 and gives 0.
  EXPECT_EQ(PitchShift(stereo, 1, 1.5f), (Samples{0, 50, -100, 0, 300})) << "read as one channel";
}

TEST(PitchShiftTest, NothingToShiftGivesNothing) {
  EXPECT_TRUE(PitchShift({}, 2, 2).empty());
  EXPECT_TRUE(PitchShift(Samples{1}, 2, 1).empty()) << "less than one frame";
  // Zero channels, and a pitch of zero or below, give an empty result as well.
  EXPECT_TRUE(PitchShift(Samples{1, 2}, 0, 1).empty());
  EXPECT_TRUE(PitchShift(Samples{1, 2}, 2, 0).empty());
  EXPECT_TRUE(PitchShift(Samples{1, 2}, 2, -1).empty());
}

}  // namespace
}  // namespace engine::test

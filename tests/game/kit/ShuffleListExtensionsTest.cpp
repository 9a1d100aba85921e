/*
 * Checks the list helpers for errors on empty lists, for results that keep the same items, and for
 * random choices that reach each position or element. The helpers draw from a random generator, so
 * the coverage tests repeat a call often enough that a chance miss is practically impossible,
 * while the replay test fixes the shared seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/kit/ShuffleListExtensions.h"

namespace {

// The message is a std::string so that it is compared with what() by text and not by pointer.
void ExpectOutOfRange(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    // Reached only when the call did not throw. FAIL records the failure and returns from this
    // helper.
    FAIL() << "no error for an empty list";
  } catch (const std::out_of_range& error) {
    EXPECT_EQ(error.what(), message);
  }
}

TEST(ShuffleListExtensions, EmptyListsRaiseTheirErrors) {
  std::vector<int> empty;
  ExpectOutOfRange([&] { ShuffleListExtensions::RandomItem(empty); },
                   "Cannot select a random item from an empty list");
  ExpectOutOfRange([&] { ShuffleListExtensions::RemoveRandom(empty); },
                   "Cannot remove a random item from an empty list");
}

TEST(ShuffleListExtensions, ShufflesLeaveEmptyAndSingleListsUnchanged) {
  for (const std::vector<int>& original : {std::vector<int>{}, std::vector<int>{7}}) {
    std::vector<int> first = original;
    std::vector<int> second = original;
    ShuffleListExtensions::Shuffle(first);
    ShuffleListExtensions::Shuffle2(second);
    EXPECT_EQ(first, original);
    EXPECT_EQ(second, original);
  }
}

TEST(ShuffleListExtensions, RemoveRandomTakesOutExactlyTheItemItReturns) {
  std::vector<int> list{1, 2, 3, 4, 5};
  // Mirrors the list as a multiset, because removal may change the order of the remaining items
  // and only the contents matter.
  std::multiset<int> left(list.begin(), list.end());
  while (!list.empty()) {
    const int item = ShuffleListExtensions::RemoveRandom(list);
    ASSERT_EQ(left.count(item), 1u);
    left.erase(item);
    EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), left);
  }
}

// Every element must be able to reach every place: an off-by-one in the index range would pin
// the last element or never leave one in place.
TEST(ShuffleListExtensions, ShufflesArePermutationsReachingEveryPlace) {
  using Shuffler = void (*)(std::vector<int>&);
  for (Shuffler shuffle :
       {&ShuffleListExtensions::Shuffle<int>, &ShuffleListExtensions::Shuffle2<int>}) {
    std::set<std::pair<int, int>> seen;  // (place, value)
    for (int run = 0; run < 400; ++run) {
      std::vector<int> list{0, 1, 2, 3};
      shuffle(list);
      std::vector<int> sorted = list;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
      for (int place = 0; place < 4; ++place) seen.emplace(place, list[place]);
    }
    // Four places times four values give 16 pairs. With a fair shuffle one pair is missing after
    // 400 runs with a chance of about 0.75 to the power of 400, so a smaller count means a real
    // gap.
    EXPECT_EQ(seen.size(), 16u);
  }
}

// A replay seeds the shared generator and must get the same lists back, whichever way they
// were shuffled.
TEST(ShuffleListExtensions, ShufflesRepeatUnderTheSameSharedSeed) {
  using Shuffler = void (*)(std::vector<int>&);
  for (Shuffler shuffle :
       {&ShuffleListExtensions::Shuffle<int>, &ShuffleListExtensions::Shuffle2<int>}) {
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
      // Seeding inside the loop puts both runs at the same starting state. Ten items have over
      // three million orders, so equal lists are not a coincidence.
      engine::Random::Shared().Seed(42);
      std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
      shuffle(list);
      runs.push_back(list);
    }
    EXPECT_EQ(runs[0], runs[1]);
  }
}

TEST(ShuffleListExtensions, RandomItemPicksEveryElement) {
  std::vector<std::string> list{"a", "b", "c"};
  std::set<std::string> picked;
  // Each element is missed by all 200 picks with a chance of (2/3) to the power of 200, which is
  // negligible.
  for (int run = 0; run < 200; ++run) picked.insert(ShuffleListExtensions::RandomItem(list));
  EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace

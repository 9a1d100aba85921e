/*
 * Checks that OrderedMap iterates in insertion order while still finding values by key. The Keys
 * helper turns a walk over the map into a list that can be compared. Other tests cover repeated
 * and missing keys, and addresses that must stay valid through growth and a move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {
namespace {

std::vector<std::string> Keys(const OrderedMap<int>& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) {
    keys.push_back(entry.key);
  }
  return keys;
}

TEST(OrderedMapTest, WalksInInsertionOrderNotKeyOrder) {
  OrderedMap<int> map;
  map.Insert("level_10", 10);
  map.Insert("level_02", 2);
  map.Insert("a", 1);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"level_10", "level_02", "a"}));
  // Takes a position, not a key: index 1 is the second insertion, level_02.
  EXPECT_EQ(map.at(1).value, 2);
}

TEST(OrderedMapTest, InsertingAnExistingKeyKeepsItsPlace) {
  OrderedMap<int> map;
  map.Insert("a", 1);
  map.Insert("b", 2);
  // Replaces the value 1 with 3 but leaves a in front of b.
  map.Insert("a", 3);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*map.Find("a"), 3);
}

TEST(OrderedMapTest, RecordsKeepTheirAddressAsTheMapGrowsAndMoves) {
  OrderedMap<int> map;
  const int* first = &map.Insert("first", 1);
  // Enough insertions to force a growing container to reallocate, which would move records stored
  // directly in one array.
  for (int i = 0; i < 1000; ++i) {
    map.Insert("key" + std::to_string(i), i);
  }
  EXPECT_EQ(map.Find("first"), first);
  OrderedMap<int> moved = std::move(map);
  // The moved map takes over the records themselves, so the pointer taken before the move still
  // leads to the value.
  EXPECT_EQ(moved.Find("first"), first);
  EXPECT_EQ(*first, 1);
}

TEST(OrderedMapTest, MissingKeyIsNotFound) {
  OrderedMap<int> map;
  map.Insert("a", 1);
  EXPECT_EQ(map.Find("b"), nullptr);
  EXPECT_FALSE(map.Contains(""));
}

}  // namespace
}  // namespace engine

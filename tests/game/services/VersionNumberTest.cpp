/*
 * Checks that version text of two to four whole numbers parses and compares by number, part by
 * part, while other text gives no value.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/VersionNumber.h"

namespace {

struct VersionOrder {
  const char* current;
  const char* published;
  int sign;
};

TEST(VersionNumberTest, ComparesPartByPartWithAnAbsentPartLowest) {
  const VersionOrder cases[] = {
      {"1.3", "1.4", -1},       {"1.4", "1.4", 0},  {"1.5", "1.4", 1},    {"1.4", "1.4.0", -1},
      {"1.4.0", "1.4", 1},      {"1.10", "1.9", 1}, {"2.0", "10.0", -1},  {"1.2.3.4", "1.2.3.4", 0},
      {"1.2.3", "1.2.3.1", -1}, {"01.4", "1.4", 0}, {"0.1.0", "1.4", -1},
  };
  for (const VersionOrder& each : cases) {
    SCOPED_TRACE(std::string(each.current) + " vs " + each.published);
    auto current = VersionNumber::Parse(each.current);
    auto published = VersionNumber::Parse(each.published);
    ASSERT_TRUE(current && published);
    const int comparison = current->CompareTo(*published);
    // CompareTo promises only a sign, so the result is reduced first: 5 gives 1 - 0 = 1, and -5
    // gives 0 - 1 = -1.
    EXPECT_EQ((comparison > 0) - (comparison < 0), each.sign);
  }
}

TEST(VersionNumberTest, RefusesWhatIsNotTwoToFourWholeParts) {
  // The last text has a valid shape, but 99999999999 does not fit in 32 bits: such a part is
  // refused, not wrapped.
  for (const char* text : {"", "2", "1.2.3.4.5", "1.", ".1", "1..2", "1.x", "-1.4", "1.-4", "+1.4",
                           " 1.4", "1.4 ", "1,4", "v1.4", "1.99999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(VersionNumber::Parse(text).has_value());
  }
}

}  // namespace

/*
 * Checks the analytics that writes each event as one line of JSON to a file. The tests send events
 * through DesktopAnalytics, read the file back with ReadLines and compare parsed values, so
 * escaping is judged by what a JSON reader gets and not by the raw text. The captured log shows
 * whether a write failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DesktopAnalytics.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty list, while a line that is not valid JSON makes
// parse throw and fails the test.
std::vector<json> ReadLines(const std::filesystem::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  LogCapture log;
  TempFolder folder;
  std::filesystem::path file = folder.path() / "data" / DesktopAnalytics::kFileName;
};

TEST_F(AnalyticsTest, WritesOneEscapedJsonLinePerEvent) {
  DesktopAnalytics analytics(file);
  analytics.Initialize();
  // The explicit length of 10 for the last name keeps the text after its nul; built from the
  // literal alone it would stop after three characters.
  const std::string names[] = {
      "level 1",
      "say \"hi\"",
      "two\nlines\r\tand \\ slash",
      "\xe2\xb2\x80\xe2\xb2\x81 \xd8\xa8",  // Coptic and Arabic letters
      std::string("nul\0inside", 10),
  };
  for (const std::string& name : names) analytics.Progression(ProgressionStatus::Start, name);
  analytics.Progression(ProgressionStatus::Fail, "level 2");
  analytics.Progression(ProgressionStatus::Complete, "level 2");
  analytics.ErrorEvent(ErrorSeverity::Error, "it broke: \"x\"");

  const std::vector<json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), std::size(names) + 3);
  for (size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(lines[i]["event"], "progression");
    EXPECT_EQ(lines[i]["status"], "start");
    EXPECT_EQ(lines[i]["name"], names[i]);
    EXPECT_TRUE(lines[i]["time_ms"].is_number_integer());
  }
  EXPECT_EQ(lines[5]["status"], "fail");
  EXPECT_EQ(lines[6]["status"], "complete");
  // Compares the whole object, with its own time copied in, so an extra field fails the test too.
  EXPECT_EQ(lines[7], (json{{"time_ms", lines[7]["time_ms"]},
                            {"event", "error"},
                            {"severity", "error"},
                            {"message", "it broke: \"x\""}}));
  EXPECT_FALSE(log.ContainsError(""));
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
  DesktopAnalytics analytics(file);
  analytics.Initialize();
  // Neither byte can occur in UTF-8, so each of the two becomes its own U+FFFD, the three bytes ef
  // bf bd.
  analytics.Progression(ProgressionStatus::Start, "bad \xff\xfe byte");
  const std::vector<json> lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "bad \xef\xbf\xbd\xef\xbf\xbd byte");
}

TEST_F(AnalyticsTest, LaterRunsAppend) {
  DesktopAnalytics(file).Initialize();
  {
    DesktopAnalytics first(file);
    first.Progression(ProgressionStatus::Start, "a");
  }
  DesktopAnalytics second(file);
  second.Progression(ProgressionStatus::Complete, "a");
  // One event from each of two instances makes two lines, so the lone Initialize above wrote none.
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce) {
  std::ofstream(folder.path() / "plain") << "not a folder";
  DesktopAnalytics analytics(folder.path() / "plain" / DesktopAnalytics::kFileName);
  analytics.Initialize();
  analytics.Progression(ProgressionStatus::Start, "a");
  analytics.Progression(ProgressionStatus::Start, "b");
  EXPECT_EQ(log.Count("Analytics: cannot append to"), 1);
}

}  // namespace
}  // namespace engine

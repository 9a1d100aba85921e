/*
 * Checks which addresses may be opened and how the program that opens them is started.
 * DesktopUrlOpener tests the address first and only then passes an argument list to its launcher;
 * the fixture swaps in a launcher that records the list, so nothing is started. Separate tests run
 * the real Spawn, once with touch and once with a program that is missing. The fakes and the
 * problem reports are checked for refusing addresses as well.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DesktopProblemReports.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/FakeProblemReports.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

using Argv = std::vector<std::string>;

class UrlOpenerTest : public ::testing::Test {
 protected:
  LogCapture log;
  std::vector<Argv> launched;
  DesktopUrlOpener opener{[this](const Argv& argv) {
    launched.push_back(argv);
    return true;
  }};
};

TEST_F(UrlOpenerTest, RefusesEverythingButHttpsAndMailto) {
  // Besides other schemes, the list has addresses with a space or control character, with no host
  // or recipient, and with text before the scheme. The nul case needs its explicit length of 11,
  // or the string would end before the nul.
  const std::string refused[] = {
      "",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "http://example.com",
      "https://x\n--foo",
      "https://x --new-window",
      "https://x\t",
      std::string("https://x\0y", 11),
      "https://",
      "https:///etc/passwd",
      "mailto:",
      " https://example.com",
      "--https://example.com",
      "ftp://example.com",
      "httpsx://example.com",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    log.Clear();
    EXPECT_FALSE(opener.Open(url));
    EXPECT_TRUE(log.ContainsError("Refused to open the address"));
  }
  EXPECT_TRUE(launched.empty());
  // The log line shows a control character escaped, never as a raw line break.
  log.Clear();
  // The line break is byte 0x0a and has to show in the log as the four characters \x0a.
  opener.Open("https://x\n--foo");
  EXPECT_TRUE(log.ContainsError("https://x\\x0a--foo"));
}

TEST_F(UrlOpenerTest, OpensAllowedAddressesAsOneArgumentOfXdgOpen) {
  // The scheme matches in either letter case. Shell characters reach the launcher unchanged,
  // because the whole address stays one argument.
  const std::string accepted[] = {
      "https://example.com",
      "HTTPS://Example.com/Path",
      "https://example.com/search?q=$(id);`rm`|x&y=\"z\"",
      "mailto:help@example.com?subject=Quillora%20problem",
      "https://example.com/\xe2\xb2\x80",
  };
  for (const std::string& url : accepted) {
    SCOPED_TRACE(url);
    launched.clear();
    EXPECT_TRUE(opener.Open(url));
    EXPECT_EQ(launched, (std::vector<Argv>{{"xdg-open", url}}));
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(UrlOpenerTest, ReportsALauncherThatCouldNotStart) {
  DesktopUrlOpener failing{[](const Argv&) { return false; }};
  EXPECT_FALSE(failing.Open("https://example.com"));
}

TEST(UrlOpenerSpawnTest, StartsTheProgramWithoutAShell) {
  TempFolder folder;
  // A shell would split this at the space and the semicolon and run a second command.
  const std::filesystem::path file = folder.path() / "a b;touch c";
  ASSERT_TRUE(DesktopUrlOpener::Spawn({"touch", file.string()}));
  // Spawn does not wait for the program to finish, so the file is looked for up to 500 times, 10
  // ms apart, or about five seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(file));
  // With a shell, touch would have made a file named a in the folder, and the second command a
  // file named c in the working directory.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "a"));
  EXPECT_FALSE(std::filesystem::exists("c"));
}

TEST(UrlOpenerSpawnTest, ReportsAProgramThatIsMissing) {
  LogCapture log;
  EXPECT_FALSE(DesktopUrlOpener::Spawn({"quillora-no-such-program"}));
  EXPECT_TRUE(log.ContainsError("Could not start quillora-no-such-program"));
  EXPECT_FALSE(DesktopUrlOpener::Spawn({}));
}

TEST(UrlOpenerFakeTest, RecordsOnlyWhatPassedTheChecks) {
  LogCapture log;
  FakeUrlOpener fake;
  EXPECT_TRUE(fake.Open("https://example.com/report"));
  EXPECT_FALSE(fake.Open("javascript:alert(1)"));
  EXPECT_EQ(fake.opened(), std::vector<std::string>{"https://example.com/report"});
}

TEST(ProblemReportsTest, ConfiguresOnceAndOpensThePageThroughTheOpener) {
  LogCapture log;
  FakeUrlOpener opener;
  DesktopProblemReports reports(opener);
  EXPECT_FALSE(reports.configured());
  EXPECT_TRUE(reports.Configure());
  EXPECT_FALSE(reports.Configure());
  EXPECT_TRUE(reports.configured());
  EXPECT_TRUE(reports.Open("https://example.com/report"));
  EXPECT_FALSE(reports.Open("file:///etc/passwd"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.com/report"});

  FakeProblemReports fake;
  EXPECT_TRUE(fake.Configure());
  EXPECT_FALSE(fake.Configure());
  EXPECT_FALSE(fake.Open("http://example.com"));
  EXPECT_EQ(fake.configureCalls(), 2);
  // This fake lists a request even when it is refused, unlike the opener fake, which lists what it
  // let through.
  EXPECT_EQ(fake.requested(), std::vector<std::string>{"http://example.com"});
}

}  // namespace
}  // namespace engine

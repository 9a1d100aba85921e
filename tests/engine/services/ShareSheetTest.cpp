/*
 * Tests sharing a text and a link, which on the desktop means copying them to the clipboard
 * through SDL. The fixture's Share sends a request, checks that nothing was reported yet, drains
 * the queue and returns the outcome, for the desktop sheet and the fake alike. SDL's video state
 * decides whether there is a clipboard, and it is shared by the whole process, so a test that
 * turns video on has to turn it off again.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/DesktopShareSheet.h"
#include "engine/services/FakeShareSheet.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

struct Outcome {
  ShareResult result;
  std::string target;
};

class ShareSheetTest : public ::testing::Test {
 protected:
  std::optional<Outcome> Share(ShareSheet& sheet, const ShareRequest& request) {
    std::optional<Outcome> outcome;
    // Writes into a local through a reference, so the drain below has to run before this method
    // returns.
    sheet.Share(request, [&outcome](ShareResult result, const std::string& target) {
      outcome = Outcome{result, target};
    });
    EXPECT_FALSE(outcome) << "completes on a later frame, never inside the call";
    queue.Drain();
    return outcome;
  }

  LogCapture log;
  MainThreadQueue queue;
  DesktopShareSheet sheet{queue};
  const ShareRequest request{"Share Quillora", "Lets Play together ", "https://example.com/app"};
};

TEST_F(ShareSheetTest, ClipboardTextJoinsTheTextAndTheLink) {
  struct Case {
    const char* text;
    const char* url;
    const char* expected;
  };
  // One space separates the parts: none is added after a text that already ends in one, and none
  // when a part is missing.
  const Case cases[] = {
      {"Lets Play together ", "https://x", "Lets Play together https://x"},
      {"Play", "https://x", "Play https://x"},
      {"", "https://x", "https://x"},
      {"Play", "", "Play"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopShareSheet::ClipboardText({"subject", c.text, c.url}), c.expected);
  }
}

TEST_F(ShareSheetTest, WithoutVideoThereIsNoClipboardAndTheShareFails) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const std::optional<Outcome> outcome = Share(sheet, request);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->result, ShareResult::Failed);
  EXPECT_TRUE(log.ContainsError("clipboard"));
}

TEST_F(ShareSheetTest, CopiesToTheClipboardAndCannotKnowIfItWasSent) {
  // The dummy driver lets SDL start video without a display. It is picked when video starts, so
  // the variable is set first.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const std::optional<Outcome> outcome = Share(sheet, request);
  char* copied = SDL_GetClipboardText();
  const std::string clipboard = copied;
  SDL_free(copied);
  // Shut down before the assertions, since a failing ASSERT returns at once and would leave video
  // on for a test that needs it off.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->result, ShareResult::Unknown);
  EXPECT_EQ(outcome->target, "clipboard");
  EXPECT_EQ(clipboard, "Lets Play together https://example.com/app");
}

TEST_F(ShareSheetTest, FakeRecordsAndCompletesAsTold) {
  FakeShareSheet fake{queue};
  fake.SetOutcome(ShareResult::Failed, "mail");
  const std::optional<Outcome> outcome = Share(fake, request);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->result, ShareResult::Failed);
  EXPECT_EQ(outcome->target, "mail");
  ASSERT_EQ(fake.requests().size(), 1u);
  EXPECT_EQ(fake.requests()[0].text, "Lets Play together ");
  EXPECT_EQ(ToString(ShareResult::Unknown), "Unknown");
}

}  // namespace
}  // namespace engine

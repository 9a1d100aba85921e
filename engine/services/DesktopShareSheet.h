#pragma once

#include <string>

#include "engine/services/ShareSheet.h"

namespace engine {

class MainThreadQueue;

// A desktop has no share sheet: the text and the link go to the clipboard for the player to
// paste. Whether they are ever sent cannot be known, so a copy reports Unknown; no clipboard
// (SDL video not started) or a refused copy reports Failed.
class DesktopShareSheet : public ShareSheet {
 public:
  static constexpr const char* kTarget = "clipboard";

  explicit DesktopShareSheet(MainThreadQueue& queue) : queue_(queue) {}

  void Share(const ShareRequest& request, Completion done) override;

  // The text, then the link, with one space between them unless the text ends in one.
  static std::string ClipboardText(const ShareRequest& request);

 private:
  static bool CopyToClipboard(const std::string& text);

  MainThreadQueue& queue_;
};

}  // namespace engine

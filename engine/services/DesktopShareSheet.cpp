/*
 * Joins a request's text and link into one string, puts it on the SDL clipboard during the call,
 * and posts the outcome to the main thread queue, so the caller's completion runs only when that
 * queue is next drained.
 */
#include "engine/services/DesktopShareSheet.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

std::string DesktopShareSheet::ClipboardText(const ShareRequest& request) {
  std::string text = request.text;
  // "Hi" and a link are joined by a space; "Hi\n" needs none. The cast matters because isspace is
  // undefined for negative values, which UTF-8 bytes can be.
  if (!text.empty() && !request.url.empty() &&
      !std::isspace(static_cast<unsigned char>(text.back())))
    text += ' ';
  return text + request.url;
}

bool DesktopShareSheet::CopyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Log::Error("Share: there is no clipboard before the video system is started");
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Error(std::string("Share: could not copy to the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

void DesktopShareSheet::Share(const ShareRequest& request, Completion done) {
  const ShareResult result =
      CopyToClipboard(ClipboardText(request)) ? ShareResult::Unknown : ShareResult::Failed;
  queue_.Post([done = std::move(done), result] {
    if (done) done(result, result == ShareResult::Failed ? "" : kTarget);
  });
}

}  // namespace engine

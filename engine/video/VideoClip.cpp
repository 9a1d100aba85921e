/*
 * Builds a clip from a folder of PNG files by collecting, sorting and loading them, then comparing
 * each size with the first. One bad picture drops the whole clip.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// A rate of 0 or less becomes 1 frame a second, because length() divides by it.
VideoClip::VideoClip(std::vector<std::shared_ptr<Texture>> frames, float frameRate)
    : frames_(std::move(frames)), frameRate_(frameRate > 0 ? frameRate : 1.0f) {}

std::shared_ptr<VideoClip> VideoClip::LoadFolder(const std::filesystem::path& folder,
                                                 float frameRate) {
  // With an error code, a missing folder gives an empty walk and the message below instead of an
  // exception.
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  if (files.empty()) {
    Log::Error("Clip " + folder.string() + " has no PNG frames");
    return nullptr;
  }
  // Order is by text, not number: 10.png sorts before 2.png, so names need leading zeros.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<Texture>> frames;
  for (const auto& file : files) {
    auto frame = Texture::LoadPng(file);
    if (!frame) return nullptr;  // LoadPng logged the file and the reason
    if (!frames.empty() &&
        (frame->width() != frames[0]->width() || frame->height() != frames[0]->height())) {
      Log::Error("Clip frame " + file.string() + " is not the size of the first frame");
      return nullptr;
    }
    frames.push_back(std::move(frame));
  }
  return std::make_shared<VideoClip>(std::move(frames), frameRate);
}

}  // namespace engine

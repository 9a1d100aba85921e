/*
 * Builds a clip from a folder of PNGs: list, filter, sort, decode, compare sizes. It is all or
 * nothing, so one bad frame gives no clip.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// A rate of zero or less becomes 1, so length() never divides by zero.
VideoClip::VideoClip(std::vector<std::shared_ptr<Texture>> frames, float frameRate)
    : frames_(std::move(frames)), frameRate_(frameRate > 0 ? frameRate : 1.0f) {}

std::shared_ptr<VideoClip> VideoClip::Load(const AssetStore& assets, const AssetRequest& request,
                                           float frameRate) {
  if (auto problem = AssetStore::NameProblem(request.name)) {
    request.Fail(*problem);
    return nullptr;
  }
  const std::filesystem::path folder(request.name);
  std::vector<std::string> files;
  for (std::string& name : assets.List(request.name)) {
    const std::filesystem::path path(name);
    if (path.parent_path() == folder && path.extension() == ".png") files.push_back(name);
  }
  if (files.empty()) {
    request.Fail("no " + std::string(request.name) + "/*.png in " + assets.RootList());
    return nullptr;
  }
  // Plain string order, so numbers need leading zeros: "10.png" would come before "2.png".
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<Texture>> frames;
  for (const auto& file : files) {
    const auto asset = assets.Read(file, request);
    auto frame = asset ? Texture::DecodePng(asset->bytes, asset->source) : nullptr;
    if (!frame) return nullptr;  // the store or the decoder logged the frame and the reason
    // VideoPlayer writes every frame into one texture made to the clip's size, which is that of
    // the first frame.
    if (!frames.empty() &&
        (frame->width() != frames[0]->width() || frame->height() != frames[0]->height())) {
      Log::Error("Clip frame " + asset->source + " is not the size of the first frame");
      return nullptr;
    }
    frames.push_back(std::move(frame));
  }
  return std::make_shared<VideoClip>(std::move(frames), frameRate);
}

}  // namespace engine

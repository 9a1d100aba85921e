#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/render/Texture.h"

namespace engine {

// A hint clip: a short run of same-sized pictures shown at a frame rate. Clips are folders of
// PNGs (0001.png, 0002.png, ... shown in name order), so they are made with any painting tool
// and need no video decoder.
class VideoClip {
 public:
  VideoClip(std::vector<std::shared_ptr<Texture>> frames, float frameRate);

  // Every PNG directly in the asset folder `request.name`; nothing (and the reason, naming the
  // request or the frame, logged) when it has none, one cannot be read, or their sizes differ.
  static std::shared_ptr<VideoClip> Load(const AssetStore& assets, const AssetRequest& request,
                                         float frameRate);

  const std::vector<std::shared_ptr<Texture>>& frames() const { return frames_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  float frameRate() const { return frameRate_; }
  double length() const { return frameCount() / static_cast<double>(frameRate_); }
  int width() const { return frames_.empty() ? 0 : frames_.front()->width(); }
  int height() const { return frames_.empty() ? 0 : frames_.front()->height(); }

 private:
  std::vector<std::shared_ptr<Texture>> frames_;
  float frameRate_;
};

}  // namespace engine

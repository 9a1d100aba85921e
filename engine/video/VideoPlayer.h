#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

class Image;

// Plays a hint clip into its target texture, which a UI image (or a material) shows. It runs
// on real time, so it plays while the game under the hint panel is paused. Authored clips are
// folders of the asset store (`clip` is the folder's asset name).
class VideoPlayer : public Component {
 public:
  std::string clip;
  float frameRate = 12;
  bool isLooping = true;
  bool playOnAwake = false;
  // A UI image that shows the clip; optional.
  Ref<Image> targetImage;

  void OnStart() override;
  void OnUpdate() override;

  void SetClip(std::shared_ptr<VideoClip> value);
  const std::shared_ptr<VideoClip>& videoClip() const { return loaded_; }
  // Loads the clip and makes the target; false (logged) when the clip cannot be had.
  bool Prepare();
  bool isPrepared() const { return loaded_ != nullptr && target_ != nullptr; }
  // Prepares when needed, then plays from where it stands (the start after Stop).
  void Play();
  void Pause() { playing_ = false; }
  // Back to the first frame, not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  int frame() const { return frame_; }
  double time() const { return time_; }
  // What the clip shows now, the size of its frames; none before it is prepared.
  const std::shared_ptr<Texture>& targetTexture() const { return target_; }

  // Moves the clip on by `seconds` (the update does this each frame with real time).
  void Advance(double seconds);

 private:
  void ShowFrame(int index);

  std::shared_ptr<VideoClip> loaded_;
  std::shared_ptr<Texture> target_;
  bool playing_ = false;
  double time_ = 0;
  int frame_ = -1;
};

}  // namespace engine

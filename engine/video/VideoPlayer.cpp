/*
 * Plays a clip by copying the frame due into one texture that the target image shows. Prepare
 * loads the clip and makes the texture on the first Play; Advance then turns the time played into
 * a frame index.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {

void VideoPlayer::OnStart() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnUpdate() {
  if (playing_) Advance(world().clock().unscaledDeltaTime());
}

// Dropping the texture makes the next Prepare build one of the new clip's size, and a frame_ of -1
// lets ShowFrame(0) write to it.
void VideoPlayer::SetClip(std::shared_ptr<VideoClip> value) {
  loaded_ = std::move(value);
  target_.reset();
  playing_ = false;
  time_ = 0;
  frame_ = -1;
}

bool VideoPlayer::Prepare() {
  if (!loaded_ && !clip.empty()) {
    const std::string asker = Describe();
    loaded_ =
        VideoClip::Load(world().Service<AssetStore>(), {"Video clip", clip, asker}, frameRate);
  }
  if (!loaded_) return false;
  if (!target_) {
    target_ = std::make_shared<Texture>(loaded_->width(), loaded_->height());
    ShowFrame(0);
    if (targetImage) targetImage->SetSprite(Sprite::FromTexture(target_));
  }
  return true;
}

void VideoPlayer::Play() {
  if (Prepare()) playing_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
  if (isPrepared()) ShowFrame(0);
}

void VideoPlayer::Advance(double seconds) {
  if (!isPrepared() || seconds <= 0) return;
  time_ += seconds;
  const double length = loaded_->length();
  // With 10 frames at 5 a second the length is 2: a time of 2.5 loops to 0.5 and shows frame 2.
  // Not looping, it stays on frame 9, as the length itself would give index 10, out of range.
  if (time_ >= length) {
    if (isLooping) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
      ShowFrame(loaded_->frameCount() - 1);
      return;
    }
  }
  ShowFrame(static_cast<int>(std::floor(time_ * loaded_->frameRate())));
}

void VideoPlayer::ShowFrame(int index) {
  // Updates usually come faster than frames, so one already shown is not written again.
  if (index == frame_ || index < 0 || index >= loaded_->frameCount()) return;
  const Texture& source = *loaded_->frames()[index];
  target_->WriteRegion(0, 0, source.width(), source.height(), source.pixels().data(),
                       static_cast<std::ptrdiff_t>(source.width()) * 4);
  frame_ = index;
}

}  // namespace engine

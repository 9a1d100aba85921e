/*
 * Describes VideoPlayer to the global component registry: the name scene files use, its authored
 * fields with a help text, and Play, Stop and Pause as handlers. The strings are what authored
 * data refers to, so renaming one breaks the scenes that use it.
 */
#include "engine/video/RegisterVideoComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents() {
  ComponentRegistry::Global()
      .Register<VideoPlayer>("VideoPlayer")
      .Field("clip", &VideoPlayer::clip, "a folder of PNG frames under the asset folders")
      .Field("frameRate", &VideoPlayer::frameRate, "frames a second")
      .Field("isLooping", &VideoPlayer::isLooping, "starts again at the end")
      .Field("playOnAwake", &VideoPlayer::playOnAwake, "plays when first started")
      .Field("targetImage", &VideoPlayer::targetImage, "a UI image that shows the clip")
      .Handler("Play", &VideoPlayer::Play)
      .Handler("Stop", &VideoPlayer::Stop)
      .Handler("Pause", &VideoPlayer::Pause);
}

}  // namespace engine

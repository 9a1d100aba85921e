/*
 * Ties the names used in scene data to AudioSource's members and methods in the global component
 * registry.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
  // Callback bindings look up their component type and method in this same registry, so it must be
  // filled before bindings to Play or Stop are made or resolved.
  ComponentRegistry::Global()
      .Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip_, "path of the clip under the asset roots")
      .Field("volume", &AudioSource::volume_, "0 to 1")
      .Field("mute", &AudioSource::mute_, "silent, but playing on")
      .Field("pitch", &AudioSource::pitch_, "speed and height of what it plays; 1 as recorded")
      .Field("loop", &AudioSource::loop_, "the clip starts over when it ends")
      .Field("playOnEnable", &AudioSource::playOnEnable_, "plays whenever the source is enabled")
      .Field("group", &AudioSource::group_, "mixer group: \"Music\" or \"Effects\"")
      .Handler("Play", &AudioSource::Play)
      .Handler("Stop", &AudioSource::Stop);
}

}  // namespace engine

/*
 * Looks up the object's audio source at creation, and again on applying a clip if none is held;
 * without one, nothing happens.
 */
#include "game/localization/LocalizedAudio.h"

#include "engine/audio/AudioSource.h"

namespace Varnox::Localization {

void LocalizedAudio::OnCreate() {
  mAudioSource = GetComponent<engine::AudioSource>();
}

void LocalizedAudio::ApplyValue(const Local& local) {
  if (!mAudioSource) mAudioSource = GetComponent<engine::AudioSource>();
  if (mAudioSource) mAudioSource->SetClip(local.clip);
}

}  // namespace Varnox::Localization

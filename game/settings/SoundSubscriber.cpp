/*
 * The first subscriber created claims the shared click, after the base class has looked up its
 * audio source.
 */
#include "game/settings/SoundSubscriber.h"

namespace com::Orblin::Verdanta::Core {

void SoundSubscriber::OnCreate() {
  SwitchSubscriber::OnCreate();
  if (!instance) instance = this;
}

void SoundSubscriber::PlayButtinAudio() {
  if (mAudioSource) mAudioSource->Play();
}

void SoundSubscriber::PlaySharedClick() {
  if (instance) instance->PlayButtinAudio();
}

}  // namespace com::Orblin::Verdanta::Core

#include "game/settings/SoundSubscriber.h"

namespace com::Orblin::Verdanta::Core {

void SoundSubscriber::OnCreate() {
  SwitchSubscriber::OnCreate();
  if (!instance) instance = this;
}

void SoundSubscriber::PlayButtinAudio() {
  if (mAudioSource) mAudioSource->Play();
}

}  // namespace com::Orblin::Verdanta::Core

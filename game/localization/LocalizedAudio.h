#pragma once

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Ref.h"
#include "game/localization/LocalizedComponent.h"

namespace engine {
class AudioSource;
}

namespace Varnox::Localization {

struct LocalizedAudioLocal {
  std::string key;
  engine::AudioClipRef clip;
  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("clip", clip);
  }
};

// Gives the audio source on its object the clip of the current language; it does not start it.
class LocalizedAudio : public LocalizedComponent<LocalizedAudioLocal> {
 public:
  using Local = LocalizedAudioLocal;
  void OnCreate() override;

 protected:
  const char* label() const override { return "Localized Audio"; }
  const char* noun() const override { return "audio"; }
  bool HasValue(const Local& local) const override { return !local.clip.empty(); }
  void ApplyValue(const Local& local) override;

 private:
  engine::Ref<engine::AudioSource> mAudioSource;
};

}  // namespace Varnox::Localization

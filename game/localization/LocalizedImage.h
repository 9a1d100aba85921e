/*
 * Pairs language codes with sprites for the shared language-following component, which does the
 * lookup, the fallback and the logging.
 */
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "game/localization/LocalizedComponent.h"

namespace engine {
class Image;
}

namespace Varnox::Localization {

struct LocalizedImageLocal {
  std::string key;
  engine::SpriteAsset sprite;
  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("sprite", sprite);
  }
};

// Gives the image on its object the sprite of the current language.
class LocalizedImage : public LocalizedComponent<LocalizedImageLocal> {
 public:
  using Local = LocalizedImageLocal;
  void OnCreate() override;

 protected:
  const char* label() const override { return "Localized Image"; }
  const char* noun() const override { return "sprite"; }
  // Either a name or a sprite pointer is enough; an entry with neither is logged as missing, and
  // the default language is tried if fallback is on.
  bool HasValue(const Local& local) const override {
    return !local.sprite.name.empty() || local.sprite.sprite != nullptr;
  }
  void ApplyValue(const Local& local) override;

 private:
  engine::Ref<engine::Image> mImage;
};

}  // namespace Varnox::Localization

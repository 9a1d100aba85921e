/*
 * Writes the chosen language's sprite to the object's image, looking the image up again if none is
 * held.
 */
#include "game/localization/LocalizedImage.h"

#include "engine/ui/Image.h"

namespace Varnox::Localization {

void LocalizedImage::OnCreate() {
  mImage = GetComponent<engine::Image>();
}

void LocalizedImage::ApplyValue(const Local& local) {
  if (!mImage) mImage = GetComponent<engine::Image>();
  if (mImage) mImage->sprite = local.sprite;
}

}  // namespace Varnox::Localization

/*
 * Writes the chosen language's text to the object's label, looking the label up again if none is
 * held.
 */
#include "game/localization/LocalizedText.h"

#include "engine/ui/TextLabel.h"

namespace Varnox::Localization {

void LocalizedText::OnCreate() {
  mText = GetComponent<engine::TextLabel>();
}

void LocalizedText::ApplyValue(const Local& local) {
  if (!mText) mText = GetComponent<engine::TextLabel>();
  if (mText) mText->text = local.text;
}

}  // namespace Varnox::Localization

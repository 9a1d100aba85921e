/*
 * Writes the text found under `key` into the label on the same object, once at start and again at
 * each reported language change. Start subscribes and destruction unsubscribes with the same
 * object and method, so the two calls have to stay a matching pair.
 */
#include "game/localization/rtl/LocalizedTextByKey.h"

#include "engine/core/Object.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::RtlTextLocalization {

using Localization::LocalizationManager;

void LocalizedTextByKey::OnCreate() {
  mText = GetComponent<engine::TextLabel>();
}

void LocalizedTextByKey::OnStart() {
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &LocalizedTextByKey::LocalizationManager_OnLocalizaionChanged);
  // Fills the label now instead of waiting for a change; the handler ignores its argument, so an
  // empty one will do.
  LocalizationManager_OnLocalizaionChanged({});
}

void LocalizedTextByKey::OnDestroy() {
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &LocalizedTextByKey::LocalizationManager_OnLocalizaionChanged);
}

// The data set reads the current language itself.
void LocalizedTextByKey::LocalizationManager_OnLocalizaionChanged(std::string) {
  const LocalizationManager* manager = LocalizationManager::Instance.get();
  if (!manager) return;
  const auto text = manager->GetText(key, fallbackToDefault);
  // Without an entry the label keeps the text it has.
  if (!text) return;
  if (!mText) mText = GetComponent<engine::TextLabel>();
  if (mText) mText->text = *text;
}

}  // namespace Varnox::RtlTextLocalization

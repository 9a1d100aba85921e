/*
 * Shows the current language's text on a label, with the default language as an optional fallback.
 * Enabling, starting and language changes all lead to one handler, which picks the text and writes
 * it. The subscription is held only while the component is enabled.
 */
#include "game/localization/rtl/LocalizedText.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::RtlTextLocalization {

using Localization::LocalizationManager;

void LocalizedText::OnCreate() {
  mText = GetComponent<engine::TextLabel>();
}

void LocalizedText::OnEnable() {
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &LocalizedText::LocalizationManager_OnLocalizaionChanged);
  // Catches up with a language switched while this was disabled and not subscribed.
  if (const LocalizationManager* manager = LocalizationManager::Instance.get())
    LocalizationManager_OnLocalizaionChanged(manager->GetLocal());
}

void LocalizedText::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &LocalizedText::LocalizationManager_OnLocalizaionChanged);
}

// The stored code as it is, empty when nothing is saved: the fallback then picks the default.
void LocalizedText::OnStart() {
  LocalizationManager_OnLocalizaionChanged(
      world().Service<engine::SettingsStore>().GetString(LocalizationManager::PrefsKey));
}

// The pointer leads into locals and is valid until that list changes. Null means no entry; an
// entry with empty text gives a non-null pointer and blanks the label.
const std::string* LocalizedText::GetLocalText(const std::string& local) const {
  const Local* found = Localization::FindLocal(locals, local);
  return found ? &found->text : nullptr;
}

void LocalizedText::LocalizationManager_OnLocalizaionChanged(std::string local) {
  const std::string* text = GetLocalText(local);
  // With entries EN and AR and default "EN", the code "FR" shows the EN text; with the fallback
  // off, the label keeps what it had.
  if (!text && fallbackToDefault) text = GetLocalText(Localization::CurrentDefaultLocal());
  if (!text) return;
  if (!mText) mText = GetComponent<engine::TextLabel>();
  if (mText) mText->text = *text;
}

}  // namespace Varnox::RtlTextLocalization

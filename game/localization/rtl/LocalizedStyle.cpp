/*
 * Applies a per-language look to a text label and then runs that language's callbacks. OnStart
 * subscribes and applies the stored language through the same handler that later changes use. The
 * subscription lasts until OnDestroy, so a disabled object keeps following the language.
 */
#include "game/localization/rtl/LocalizedStyle.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::RtlTextLocalization {

using Localization::LocalizationManager;

void LocalizedStyle::OnCreate() {
  mText = GetComponent<engine::TextLabel>();
}

void LocalizedStyle::OnStart() {
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &LocalizedStyle::LocalizationManager_OnLocalizaionChanged);
  // Passes an empty code when nothing is saved, which matches no entry unless one has an empty
  // code itself.
  LocalizationManager_OnLocalizaionChanged(
      world().Service<engine::SettingsStore>().GetString(LocalizationManager::PrefsKey));
}

void LocalizedStyle::OnDestroy() {
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &LocalizedStyle::LocalizationManager_OnLocalizaionChanged);
}

void LocalizedStyle::LocalizationManager_OnLocalizaionChanged(std::string local) {
  // The first matching entry wins, so a later duplicate of a code has no effect.
  auto style = std::find_if(localStyles.begin(), localStyles.end(), [&](const LocalStyle& entry) {
    return Localization::SameLocal(entry.local, local);
  });
  if (style == localStyles.end()) return;
  if (!mText) mText = GetComponent<engine::TextLabel>();
  if (mText) {
    // Each group is written only when its flag is set. A group left out keeps its present values,
    // including those set by the previous language.
    if (style->OverrideAlignment) mText->alignment = style->alignment;
    if (style->OverrideFontStyle) {
      mText->fontSize = style->fontStyle.fontSize;
      mText->lineSpacing = style->fontStyle.lineSpacing;
      mText->direction = style->fontStyle.direction;
    }
    if (style->OverrideFontMaterial) {
      mText->color = style->fontMaterial.color;
      mText->outlineWidth = style->fontMaterial.outlineWidth;
      mText->outlineColor = style->fontMaterial.outlineColor;
    }
  }
  // Runs after the look is set, so callbacks see the new values, and runs even when the object has
  // no label.
  style->events.Invoke();
}

}  // namespace Varnox::RtlTextLocalization

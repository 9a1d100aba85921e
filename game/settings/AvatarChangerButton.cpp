#include "game/settings/AvatarChangerButton.h"

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/SettingState.h"

namespace com::Orblin::Verdanta::Core {

using Varnox::Localization::LocalizationManager;

bool AvatarChangerButton::SavedIsBoy(const engine::SettingsStore& store) {
  return ReadSetting(store, PrefsKey);
}

void AvatarChangerButton::OnEnable() {
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &AvatarChangerButton::LocalizationManager_OnLocalizaionChanged);
  // A language chosen while this was disabled shows as soon as it is back.
  if (started_) LocalizationManager_OnLocalizaionChanged(Varnox::Localization::CurrentLocal());
}

void AvatarChangerButton::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &AvatarChangerButton::LocalizationManager_OnLocalizaionChanged);
}

void AvatarChangerButton::OnStart() {
  started_ = true;
  isBoy = SavedIsBoy(world().Service<engine::SettingsStore>());
  currentLang = Varnox::Localization::CurrentLocal();
  UpdateGUI();
}

void AvatarChangerButton::OnChangeAvatarButtonPressed() {
  isBoy = !isBoy;
  UpdateGUI();
  SaveState();
}

void AvatarChangerButton::LocalizationManager_OnLocalizaionChanged(std::string local) {
  currentLang = std::move(local);
  UpdateLabel();
}

void AvatarChangerButton::UpdateGUI() {
  const engine::SpriteAsset& picture = isBoy ? boySprite : girlSprite;
  if (stateImage) stateImage->sprite = picture;
  if (stateImageMenu) stateImageMenu->sprite = picture;
  UpdateLabel();
}

void AvatarChangerButton::UpdateLabel() {
  if (!StateText) return;
  if (currentLang == "EN")
    StateText->text = isBoy ? "Boy" : "Girl";
  else if (currentLang == "AR")
    StateText->text = isBoy ? "ولد" : "بنت";
}

void AvatarChangerButton::SaveState() {
  SaveSetting(world().Service<engine::SettingsStore>(), PrefsKey, isBoy);
}

}  // namespace com::Orblin::Verdanta::Core

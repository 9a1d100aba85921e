/*
 * Keeps the avatar button in step with the playing child's stored choice and the interface
 * language. Child changes go through ReadState, which reloads the choice and redraws pictures and
 * label; language changes redraw the label alone. A press flips the choice in memory, redraws,
 * then writes and saves it under the playing child's key.
 */
#include "game/settings/AvatarChangerButton.h"

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"
#include "game/profiles/ChildProfiles.h"

namespace com::Orblin::Verdanta::Core {

using Varnox::Localization::LocalizationManager;

void AvatarChangerButton::OnEnable() {
  LocalizationManager::OnLocalizaionChanged.Add(
      this, &AvatarChangerButton::LocalizationManager_OnLocalizaionChanged);
  ChildProfiles::OnChildChanged.Add(this, &AvatarChangerButton::ReadState);
  // A language chosen, or a child who started playing, while this was disabled shows as soon as
  // it is back.
  if (started_) {
    // Before the first start this is skipped, because OnStart does the same two steps itself.
    currentLang = Varnox::Localization::CurrentLocal();
    ReadState();
  }
}

void AvatarChangerButton::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(
      this, &AvatarChangerButton::LocalizationManager_OnLocalizaionChanged);
  ChildProfiles::OnChildChanged.Remove(this, &AvatarChangerButton::ReadState);
}

void AvatarChangerButton::OnStart() {
  started_ = true;
  currentLang = Varnox::Localization::CurrentLocal();
  ReadState();
}

// The playing child's choice.
void AvatarChangerButton::ReadState() {
  isBoy = IsBoy(world(), ChildProfiles::Of(world()).playingId());
  UpdateGUI();
}

bool AvatarChangerButton::IsBoy(engine::World& world, int childId) {
  // A child with nothing stored reads as 1 and so as a boy; a stored value other than 1 reads as a
  // girl.
  return world.Service<engine::SettingsStore>().GetInt(ChildProfiles::KeyFor(childId, PrefsKey),
                                                       1) == 1;
}

void AvatarChangerButton::SaveChoice(engine::World& world, int childId, bool boy) {
  // Leaves the store unsaved, so a caller can group this with other writes; SaveState is the path
  // here that saves at once.
  world.Service<engine::SettingsStore>().SetInt(ChildProfiles::KeyFor(childId, PrefsKey),
                                                boy ? 1 : 0);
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
  // The text depends on both the language and the choice, so both kinds of change end here. A code
  // other than these two leaves the previous text showing.
  if (currentLang == "EN")
    StateText->text = isBoy ? "Boy" : "Girl";
  else if (currentLang == "AR")
    StateText->text = isBoy ? "ولد" : "بنت";
}

void AvatarChangerButton::SaveState() {
  SaveChoice(world(), ChildProfiles::Of(world()).playingId(), isBoy);
  world().Service<engine::SettingsStore>().Save();
}

}  // namespace com::Orblin::Verdanta::Core

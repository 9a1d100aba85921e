#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Image;
class SettingsStore;
class TextLabel;
class World;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// Plays as a boy or a girl: shows the chosen picture in two places and its name in the current
// language. Each child has their own choice, under their key of `PrefsKey`.
class AvatarChangerButton : public engine::Behaviour {
 public:
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_AvatarState";

  static bool IsBoy(engine::World& world, int childId);
  // Written without saving.
  static void SaveChoice(engine::World& world, int childId, bool boy);

  engine::Ref<engine::TextLabel> StateText;
  engine::Ref<engine::Image> stateImage;
  engine::Ref<engine::Image> stateImageMenu;
  engine::SpriteAsset boySprite;
  engine::SpriteAsset girlSprite;
  std::string currentLang = "EN";
  bool isBoy = true;

  void OnChangeAvatarButtonPressed();

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void LocalizationManager_OnLocalizaionChanged(std::string local);
  void ReadState();
  void UpdateGUI();
  void UpdateLabel();
  void SaveState();

  bool started_ = false;
};

}  // namespace com::Orblin::Verdanta::Core

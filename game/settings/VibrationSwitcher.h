#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// Turns every vibration of the game on or off through `Vibration`.
class VibrationSwitcher : public engine::Behaviour {
 public:
  static constexpr std::string_view PrefsKey = "PLAYERPREFS_VibrationsSTATE";

  engine::SpriteAsset spriteOn;
  engine::SpriteAsset spriteOff;

  // Puts the saved choice into effect without a buzz: called once at start-up, so a child who
  // turned vibration off never feels one before the settings panel is first opened.
  static void ApplySavedState(engine::World& world);

  void SetState(bool isOn);
  bool isOn() const { return state; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void SwitchState();
  void Changed();
  void UpdateGUI();
  void SaveState();

  bool state = true;
  engine::Ref<engine::Button> mButton;
};

}  // namespace com::Orblin::Verdanta::Core

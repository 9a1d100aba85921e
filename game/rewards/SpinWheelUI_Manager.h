#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class TweenAnimation;
}  // namespace engine

namespace MinigamesDemo {
class FortuneWheel;
}

// The fortune wheel's gate on the map: counts completed levels between runs and opens a spin
// of the wheel every `levelsToActivate` of them. `LevelWon` writes the count without saving it:
// the stage flow saves it with the rest of the won level. A spin saves at once. The count is
// the playing child's, read again when another child plays.
class SpinWheelUI_Manager : public engine::Component {
 public:
  // Authored.
  int levelsToActivate = 5;
  engine::Ref<engine::TweenAnimation> uiActiveAnim;
  engine::Ref<engine::Object> spinwheelHolder;
  engine::Ref<engine::Object> spinWheelPrefab;
  engine::Ref<engine::Image> sliderIamage;

  // Run time.
  const std::string wheelSaveID = "WheelSaveID";
  int currentWheelLevel = 0;
  bool canSpin = false;
  engine::Ref<MinigamesDemo::FortuneWheel> fortuneWheel;

  void OnCreate() override;
  // Listens to the controller's OnLevelWon and to a change of child while enabled.
  void OnEnable() override;
  void OnDisable() override;

  void LevelWon();
  void OmOpenWheelButtonPressed();
  void OnCloseButtonPressed();
  void OnSpinButtonPressed();

 private:
  void ReadCount();
  std::string SaveKey() const;
  void WriteData();
  void SaveData();
  void OpenGate();
  float Progress() const;
};

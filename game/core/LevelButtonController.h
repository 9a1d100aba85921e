#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// One level on the map: its picture, number, stars and locked look.
class LevelButtonController : public engine::Component {
 public:
  engine::Ref<engine::Image> imageThumbnail;
  std::vector<engine::Ref<engine::Image>> imageStars;
  engine::Ref<engine::TextLabel> levelNumberText;

  void OnCreate() override;
  // `thumbnail` is the picture's asset path (as content records hold it).
  void Setup(bool locked, const std::string& thumbnail, int stars, std::function<void()> action,
             int levelNumber);
  void Refresh(bool locked, int stars, int levelNumber);
  void SetAsCurrentLevel();

 private:
  engine::Ref<engine::Button> mButton;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
};

}  // namespace com::Orblin::Verdanta::Core

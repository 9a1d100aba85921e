#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The first launch's language choice. The game behind it changes language with every press;
// Continue records that the first launch is done and fades the panel away.
class Start_SelectLanguagePanel : public engine::Behaviour {
 public:
  // Hidden until a language has been chosen.
  engine::Ref<engine::Object> continueButton;
  engine::SpriteAsset onImg;
  engine::SpriteAsset offImg;
  engine::Ref<engine::Image> engImage;
  engine::Ref<engine::Image> arImage;

  void OnEnglishButtonPressed();
  void OnArabicButtonPressed();
  void OnContinueButtonPressed();

  void OnCreate() override;

 private:
  void Choose(std::string_view local, bool english);
  engine::Sequence DisableAfter();

  bool continued_ = false;
};

}  // namespace com::Orblin::Verdanta::Core

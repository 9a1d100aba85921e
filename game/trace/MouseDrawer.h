#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/TexturePainter.h"
#include "engine/sequence/Behaviour.h"
#include "game/kit/DrawingLetters_Data.h"
#include "game/trace/SpriteToMesh.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class MeshRenderer;
class Object;
class ParticleSystem;
class TextLabel;
class Texture;
}  // namespace engine

class SwipeHintImage;

// The Trace stage: the child colours the level's letter with a finger. The letter's texture
// becomes a mesh of its own shape, so paint lands only on the letter; every lift of the finger
// scores the painted share of the letter, and more than 70 % completes the stage.
class MouseDrawer : public engine::Behaviour {
 public:
  // The letter traced when the stage runs without a game controller.
  static constexpr const char* kFallbackLetterKey = "letter_alfa_captial";

  // Authored.
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::MeshRenderer> letterRender;
  engine::Ref<engine::Object> drawPlane;
  engine::Ref<engine::TextLabel> precentageText;
  engine::Ref<engine::Image> sliderImage;
  engine::Ref<engine::TextLabel> letterNameText;
  engine::Ref<engine::TextLabel> hintText;
  engine::Ref<engine::Object> resetButton;
  engine::Brush brush;
  int targetLayer = -1;
  engine::SpriteAsset compareTexure;
  float drawScaleMultiplier = 2;
  engine::Ref<engine::ParticleSystem> endParticles;
  engine::Ref<engine::ParticleSystem> drawingMouseParticles;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<DrawingLetters_Data> drawingLetters_Data;

  // Run time.
  engine::Ref<engine::TexturePainter> paintCanvas;
  bool paused = false;
  SpriteToMesh spriteToMesh;
  engine::Vec3 tempMousePause;
  std::string keyLetter;
  std::string CurrentLocalizedLang = "EN";

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  bool completed() const { return completed_; }

  void ResetDraw();
  void PlayLetterSound();

  void Compare(engine::TexturePainter& canvas, const std::shared_ptr<engine::Texture>& mainTexture);
  // The share of the letter's visible pixels whose alpha the paint matches exactly; 0 for
  // textures of different sizes and for a letter with no visible pixel.
  float CompareTexture(const engine::Texture& first, const engine::Texture& second) const;
  std::shared_ptr<engine::Texture> GetTextureFromData(const std::string& value);
  void SetMaincompareTExture(const std::shared_ptr<engine::Texture>& value);
  static std::string RemoveSmallCapital(const std::string& value);
  // The hand swipes a path over the letter until the child's first touch.
  static void ShowHint(SwipeHintImage& hint);

  void GameController_OnGamePause(bool pause);
  void OnLanguageChanged(std::string value);

  // "85.23 %": two decimals and a point, whatever the machine's locale.
  static std::string FormatPercentage(float coverage);

 private:
  engine::Sequence PlayLetterAfterTime();
  engine::Sequence DrawingCompleted();
  void PaintUnderPointer(engine::Vec2 screen);
  void FollowPointer(engine::Vec2 screen);
  const std::shared_ptr<engine::Texture>& compareTexture();
  void Complete();

  bool completed_ = false;
  // Where the finger's last hit on the letter painted, while it stays on the letter.
  std::optional<engine::Vec2> strokeUv_;
  int64_t resetFrame_ = -1;
};

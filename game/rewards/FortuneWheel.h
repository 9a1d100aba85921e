#pragma once

#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Object;
class ParticleSystem;
class TextLabel;
class Transform;
class TweenAnimation;
}  // namespace engine

class SpinWheelUI_Manager;

namespace MinigamesDemo {

// The fortune wheel, made from its template each time the gate opens it: its sectors appear
// one by one, a spin turns it by a random angle with ticks of the pointer, and the sector that
// comes to rest under the pointer pays its stars once.
class FortuneWheel : public engine::Behaviour {
 public:
  // One sector. Its prize is whatever its `OnChoosen` passes to OnItemChossenValue.
  struct WheelItem {
    std::string id;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::Animator> appearFX;
    engine::Callbacks<> OnChoosen;

    const std::string& Id() const { return id; }
    engine::Image* Image() const { return image.get(); }
    engine::TextLabel* Text() const { return text.get(); }
    engine::Animator* AppearFX() const { return appearFX.get(); }

    template <class V>
    void VisitFields(V& visit) {
      visit("id", id);
      visit("image", image);
      visit("text", text);
      visit("appearFX", appearFX);
      visit("OnChoosen", OnChoosen);
    }
  };

  // Authored.
  engine::Callbacks<> onRotationComplete;
  engine::Ref<engine::Animator> lanterns;
  engine::Ref<engine::Transform> rotationRoot;
  std::vector<WheelItem> items;
  float minAngle = 360;
  float maxAngle = 1080;
  float rotationSpeed = 50;
  float appearDelay = 0.25f;
  float itemShowDelay = 0.1f;
  float itemScaleAmount = 1.1f;
  float itemScaleDuration = 0.25f;
  engine::Curve spinCurve = engine::Curve::Linear(0, 0, 1, 1);
  engine::Ref<engine::AudioSource> rotationSource;
  engine::Ref<engine::TweenAnimation> pinHolder;
  float angleToProduceSound = 5;
  engine::Ref<engine::Object> closeButton;
  engine::Ref<engine::ParticleSystem> starParticles;
  engine::Ref<engine::Object> spinButton;
  engine::Ref<engine::Object> sliderHolder;
  engine::Ref<engine::Image> sliderImage;
  engine::Ref<engine::TextLabel> sliderText;
  engine::Ref<engine::Object> rewardWindow;
  engine::Ref<engine::TextLabel> rewardTExt;

  // Run time.
  engine::SequenceHandle spinCoroutine;
  std::string CurrentLocalizedLang = "EN";
  engine::Ref<SpinWheelUI_Manager> spinWheelUI_Manager;

  void OnEnable() override;
  void OnDisable() override;

  void PrepareWheel(bool canSpin, int barLevel, int totalLevel);
  void Spin();
  void OnItemChossenValue(int value);
  void OnCloseRewardButtonPressed();
  void OnLanguageChanged(std::string value);
  WheelItem* GetWheelItem(int index);
  WheelItem* GetWheelItem(const std::string& id);

  // The sector under the pointer when the wheel rests at `z0` + `turn` degrees about its
  // forward axis, for `sectors` sectors laid out clockwise from the pointer.
  static int SectorAt(float z0, float turn, int sectors);
  // The total turn of the spin that is running or ran last.
  float targetAngle() const { return targetAngle_; }

 private:
  engine::Sequence Appear();
  engine::Sequence ShowItem(size_t index);
  engine::Sequence Preparation(bool canSpin, int barLevel, int totalLevel);
  engine::Sequence Spinning();
  engine::Sequence Pulse(size_t index);
  engine::Sequence CloseReward();

  float targetAngle_ = 0;
  // Set by the first spin: one spin per opening, and only when the gate was open.
  bool spinAllowed_ = false;
  bool spun_ = false;
};

}  // namespace MinigamesDemo

#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// The hint hand: shows the child which gesture to make by moving a hand picture over the UI.
// One animation runs at a time; starting one stops the one before. The looping swipes end
// gracefully with EndMovment, finishing with a fade-out.
class SwipeHintImage : public engine::Behaviour {
 public:
  static inline engine::Ref<SwipeHintImage> instance;

  engine::Vec2 moveYRange{-200, 200};
  engine::Vec2 moveXRange{-125, 125};
  engine::Ref<engine::Image> targetImgRect;
  engine::Ref<engine::Camera> mainCamera;
  engine::SequenceHandle rotine;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  const engine::Color clearcolor{1, 1, 1, 0};
  const engine::Color whiteColor{1, 1, 1, 0.75f};
  bool moveBetween = false;
  engine::Ref<engine::RectTransform> myrect;

  void OnCreate() override;
  void OnStart() override;

  void SwipeUp();
  void SwipeDown();
  void SwipeRight();
  void SwipeLeft();
  void SwipeLeftRight(float yPos);
  // Needs two points or more; fewer are refused with a log line.
  void SwipeBetweenPoints(const std::vector<engine::Vec2>& points);
  void SwipeFromTo(const engine::Vec3& posTarget1, const engine::Vec3& posTarget2);
  void SwipeFromToTransform(const engine::Ref<engine::Transform>& trans1,
                            const engine::Ref<engine::Transform>& trans2);
  void FlashHand();
  void FlashHand(int countValue);
  void ChangeHandPos(const engine::Vec3& posTarget);
  void ChangeHandPos(engine::RectTransform& posTarget);
  void ChangeHandPos(const engine::Vec3& posTarget, int flashCounts);
  // The same on a UI element, whose own position is its screen point.
  void ChangeHandPos(engine::RectTransform& posTarget, int flashCounts);
  void EndMovment();
  void StopHand();
  void ResetHand();

 private:
  enum class Loop { No, Yes };

  void Begin(engine::Sequence animation, Loop loop, bool opaque);
  void ShowHand();
  std::optional<engine::Vec2> ScreenPoint(const engine::Vec3& world) const;
  // A UI element's own screen point; a scene object's through the camera.
  std::optional<engine::Vec2> ScreenPoint(engine::Transform& target) const;

  engine::Sequence MoveImage(engine::Vec2 startPos, engine::Vec2 endPos);
  engine::Sequence MoveImageLoop(engine::Vec2 startPos, engine::Vec2 endPos);
  engine::Sequence MoveImagePoints(std::vector<engine::Vec2> points);
  engine::Sequence MoveImageGlopalPosition(engine::Vec2 startPos, engine::Vec2 endPos);
  engine::Sequence MoveImageTransform(engine::Ref<engine::Transform> trans1,
                                      engine::Ref<engine::Transform> trans2);
  engine::Sequence FlashHandAnim(int count);

  // One phase of an animation: each frame t grows by the frame time and the phase shows
  // min(t / length, 1), until t reaches `duration`; a cut-short phase also ends as soon as
  // moveBetween is false. Phases are stepped inline, so one follows another in the same frame.
  struct Phase {
    float length;
    float duration;
    bool cutShort = false;
    double t = 0;
    float value() const;
  };
  // Moves the phase on by this frame; false once it is over.
  bool Tick(Phase& phase) const;
  void ShowFadeIn(float p);
  void ShowFadeOut(float p, bool scaleUp);

  void SetAnchored(engine::Vec2 position);
  void SetScreen(engine::Vec2 position);
  void SetHandColor(const engine::Color& color);
  void SetHandScale(float scale);

  bool everStarted_ = false;
};

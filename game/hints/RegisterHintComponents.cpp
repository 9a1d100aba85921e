/*
 * Binds the swipe hand to text names for scene files. RegisterHintComponents takes the global
 * registry and passes it to a file-local helper, which ties the component's name, four fields and
 * nine handlers to members of SwipeHintImage.
 */
#include "game/hints/RegisterHintComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/hints/SwipeHintImage.h"

namespace {

void RegisterHintHand(engine::ComponentRegistry& registry) {
  using S = SwipeHintImage;
  // FlashHand has two overloads, so taking its address needs the cast to say which one is meant:
  // the version without arguments, which blinks the default 20 times.
  registry.Register<S>("SwipeHintImage")
      .Field("moveYRange", &S::moveYRange, "lower and upper anchored y of a vertical swipe")
      .Field("moveXRange", &S::moveXRange, "left and right anchored x of a horizontal swipe")
      .Field("targetImgRect", &S::targetImgRect, "the hand picture, a child of this object")
      .Field("mainCamera", &S::mainCamera, "turns world positions into screen points; else main")
      .Handler("SwipeUp", &S::SwipeUp)
      .Handler("SwipeDown", &S::SwipeDown)
      .Handler("SwipeRight", &S::SwipeRight)
      .Handler("SwipeLeft", &S::SwipeLeft)
      .Handler("SwipeLeftRight", &S::SwipeLeftRight)
      .Handler("FlashHand", static_cast<void (S::*)()>(&S::FlashHand))
      .Handler("EndMovment", &S::EndMovment)
      .Handler("StopHand", &S::StopHand)
      .Handler("ResetHand", &S::ResetHand);
}

}  // namespace

void RegisterHintComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterHintHand(registry);
}

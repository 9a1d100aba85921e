/*
 * Makes the hint components known to the engine by name. RegisterHintsComponents fetches the
 * global registry once and passes it to two file-local helpers: one binds the hand and the watcher
 * that drives it, the other the stage hint panel, the blinking overlay and the trail helper. Each
 * registration is one chain that ties text names to member pointers.
 */
#include "game/hints/RegisterHintsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"
#include "game/hints/GameHintController.h"
#include "game/hints/HintAnimateCanvas.h"
#include "game/hints/HintHandler.h"
#include "game/hints/IdleHintWatcher.h"
#include "game/hints/SwipeHintImage.h"

namespace {

void RegisterHintHand(engine::ComponentRegistry& registry) {
  using S = SwipeHintImage;
  // The cast picks the FlashHand overload without arguments, as the bare name would be ambiguous.
  // `mainCamera` may stay unset: SwipeHintImage::OnStart then looks up the main camera.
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
  using W = IdleHintWatcher;
  // The class defaults are 5 s of quiet and 4.5 s of showing. `gesture` is an enum, for which the
  // watcher's header declares its own ReadField overload. With None, the default, the gesture has
  // to come from code through WatchFor.
  registry.Register<W>("IdleHintWatcher")
      .Field("idleSeconds", &W::idleSeconds, "quiet seconds before the hand shows the gesture")
      .Field("showSeconds", &W::showSeconds, "how long the hand shows it before resting")
      .Field("hand", &W::hand, "the hint hand; the one on this object when unset")
      .Field("gesture", &W::gesture, "None, Tap, Swipe or Drag: what the hand shows")
      .Field("target", &W::target, "where a tap shows, or where a drag starts")
      .Field("dragTo", &W::dragTo, "where a drag ends")
      .Field("watchAtStart", &W::watchAtStart, "watch the authored gesture from the start");
}

void RegisterStageHints(engine::ComponentRegistry& registry) {
  using G = com::Orblin::Verdanta::Core::GameHintController;
  // The key gameHintsData binds to the member gameHintsDataFile; the other keys in this chain
  // equal their member names. Renaming the member leaves the scene name as it is.
  registry.Register<G>("GameHintController")
      .Field("hintText", &G::hintText, "the one-line explanation")
      .Field("levelname", &G::levelname, "which mini-game this scene is, e.g. \"HatMemory\"")
      .Field("gameHintsData", &G::gameHintsDataFile, "the hint table's file in the asset folders")
      .Field("hintPanel", &G::hintPanel, "the panel, inactive until the hint button is pressed")
      .Field("canvasGroup", &G::canvasGroup, "faded out when the panel closes")
      .Field("videoPlayer", &G::videoPlayer, "plays the hint's clip")
      .Handler("OnHintButtonPressed", &G::OnHintButtonPressed)
      .Handler("OnCloseButtonPressed", &G::OnCloseButtonPressed)
      .Handler("OnLanguageChanged", &G::OnLanguageChanged);
  using A = HintAnimateCanvas;
  // These keys follow the member spellings exactly, flashsCount and startAutamticly included.
  // Changing a string here changes the name that scene data has to use.
  registry.Register<A>("HintAnimateCanvas")
      .Field("canvasGroup", &A::canvasGroup, "the blinking overlay's group")
      .Field("flashsCount", &A::flashsCount, "blinks before it fades away")
      .Field("flashTime", &A::flashTime, "seconds of each half blink")
      .Field("startAutamticly", &A::startAutamticly, "blink whenever enabled")
      .Handler("StartAnimation", &A::StartAnimation);
  registry.Register<HintHandler>("HintHandler")
      .Field("cam", &HintHandler::cam, "turns the finger's screen point into the world")
      .Field("Blade", &HintHandler::Blade, "template of the trail object");
}

}  // namespace

void RegisterHintsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterHintHand(registry);
  RegisterStageHints(registry);
}

/*
 * Enters the quiz's component types in the process-wide component registry, so that they and their
 * members can be found by string name. RegisterQuizComponents() is the one way in: it fetches the
 * registry and hands it to three helpers, for the manager, the boat with its detector and camera
 * rig, and the course. Each helper pairs names with member pointers in chained Field() and
 * Handler() calls, and the fields also carry a short description. No component is created here and
 * no value is read or checked.
 */
#include "game/quiz/RegisterQuizComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/TextLabel.h"
#include "game/quiz/BoatController.h"
#include "game/quiz/BoatDetector.h"
#include "game/quiz/GateController.h"
#include "game/quiz/QuestionBlockController.h"
#include "game/quiz/QuizCameraRig.h"
#include "game/quiz/QuizHealth.h"
#include "game/quiz/QuizManager.h"

namespace com::Orblin::Verdanta::Quiz {
namespace {

// Lists the settings and scene references of the manager but none of its running state:
// `questions`, `currentQuestion` and `gamePassed` have no registered name. DeactivateGateVFX() is
// the one method offered as a named handler.
void RegisterQuizManager(engine::ComponentRegistry& registry) {
  using Q = QuizManager;
  // The quoted name is independent of the C++ identifier. Renaming a member leaves the string as
  // it was, while editing the string breaks whatever looks the field up by it.
  registry.Register<Q>("QuizManager")
      .Field("trials", &Q::trials, "number of question blocks, so number of tries")
      .Field("questionBlockDepthZ", &Q::questionBlockDepthZ, "world Z between blocks")
      .Field("musicBackground", &Q::musicBackground, "the quiz's own music")
      .Field("SFXGameEnd", &Q::SFXGameEnd, "played when the quiz is won")
      .Field("vfxGameEnd", &Q::vfxGameEnd, "switched on when the quiz is won")
      .Field("vfxCorrect", &Q::vfxCorrect, "shown 2.5 s after a right gate")
      .Field("vfxWrong", &Q::vfxWrong, "shown 2.5 s after a wrong gate")
      .Field("questionBlock", &Q::questionBlock, "template with a QuestionBlockController")
      .Field("finishBlock", &Q::finishBlock, "course piece after the last block")
      .Field("boatController", &Q::boatController, "")
      .Field("textQuestion", &Q::textQuestion, "the word in Coptic")
      .Field("textQuestionLocal", &Q::textQuestionLocal, "its meaning in the interface language")
      .Field("animationsQuestionPanel", &Q::animationsQuestionPanel, "\"Show\" and \"Hide\"")
      .Field("quizHealth", &Q::quizHealth, "the tries-left display")
      .Handler("DeactivateGateVFX", &Q::DeactivateGateVFX);
}

void RegisterBoat(engine::ComponentRegistry& registry) {
  using B = BoatController;
  // Worked numbers for these units: layers 0 and 3 in `maskGates` make 1 + 8 = 9; a `speedMax` of
  // 10 with a boost factor of 2 peaks at 20; a boost of 3 s rises for 1.5 s and falls for 1.5 s.
  // Ranges such as 0..1 for `Inertia` are only text in this chain, which does not enforce them.
  registry.Register<B>("BoatController")
      .Field("maskGates", &B::maskGates, "layers the scanner ray can hit, one bit a layer")
      .Field("speedMax", &B::speedMax, "cruising speed, world units per second")
      .Field("speedTurbine", &B::speedTurbine, "propeller degrees per second per unit of speed")
      .Field("speedBoostFactor", &B::speedBoostFactor, "boost peak = speedMax × factor")
      .Field("speedBoostDuration", &B::speedBoostDuration, "seconds, half rising, half falling")
      .Field("edgeX", &B::edgeX, "the boat's world X stays within ±edgeX")
      .Field("speedRaysNormal", &B::speedRaysNormal, "speed-ray simulation speed after a boost")
      .Field("speedRaysBoost", &B::speedRaysBoost, "speed-ray simulation speed during a boost")
      .Field("transRay", &B::transRay, "origin of the scanner ray")
      .Field("ray", &B::ray, "length of the scanner ray")
      .Field("particleSystemSpeedRays", &B::particleSystemSpeedRays, "")
      .Field("particleSystemTrail", &B::particleSystemTrail, "wake")
      .Field("particleSystemFans", &B::particleSystemFans, "spray")
      .Field("transStart", &B::transStart, "start mark of the drag hint")
      .Field("tranTurbine", &B::tranTurbine, "the propeller")
      .Field("hintDrag", &B::hintDrag, "steering hint")
      .Field("hintSpeed", &B::hintSpeed, "hold-to-move hint")
      .Field("SFXBoatMotor", &B::SFXBoatMotor, "mixer group of the motor sound")
      .Field("Sensitivity", &B::Sensitivity, "steering gain; its sign picks the direction")
      .Field("Dampening", &B::Dampening, "steering smoothing; negative for none")
      .Field("Inertia", &B::Inertia, "share of the steering kept with no finger down (0..1)")
      .Handler("Activate", &B::Activate)
      .Handler("BoostSpeed", &B::BoostSpeed)
      .Handler("ActivateScanner", &B::ActivateScanner);
  // `ActiveteScanner` differs by one letter from the boat's handler `ActivateScanner`, so a search
  // for one misses the other. The spelling is part of the registered name.
  registry.Register<BoatDetector>("BoatDetector")
      .Field("ActiveteScanner", &BoatDetector::ActiveteScanner, "given to the boat's scanner")
      .Field("OnTrigger", &BoatDetector::OnTrigger, "fired when the boat sails in");
  registry.Register<QuizCameraRig>("QuizCameraRig")
      .Field("target", &QuizCameraRig::target, "followed along the course (world Z)");
}

// The aliases are local to each helper: `B` is the question block here but the boat in
// RegisterBoat().
void RegisterCourse(engine::ComponentRegistry& registry) {
  using G = GateController;
  // `key` counts from 0 in the same order as the block's `choices`, so the gate with key 1 belongs
  // to the second picture. Reordering one without the other would put pictures over the wrong
  // gates.
  registry.Register<G>("GateController")
      .Field("key", &G::key, "index of the picture above this gate")
      .Field("highlight", &G::highlight, "shown while the boat aims here")
      .Field("normal", &G::normal, "shown otherwise");
  using B = QuestionBlockController;
  registry.Register<B>("QuestionBlockController")
      .Field("animations", &B::animations, "\"Show\" and \"Hide\"")
      .Field("colliders", &B::colliders, "enabled only while shown")
      .Field("choices", &B::choices, "the pictures, in gate-key order")
      .Handler("ShowWithAnim", &B::ShowWithAnim)
      .Handler("Show", &B::Show)
      .Handler("Hide", &B::Hide)
      .Handler("SetShown", &B::SetShown);
  using H = QuizHealth;
  // `healthText`, `currentHealth` and the manager's `trials` are separate fields, and nothing in
  // this registration keeps their numbers in step.
  registry.Register<H>("QuizHealth")
      .Field("doAnim", &H::doAnim, "restarted at each loss")
      .Field("healthText", &H::healthText, "authored with the starting value, e.g. \"x3\"")
      .Field("currentHealth", &H::currentHealth, "")
      .Handler("DecreaseHealth", &H::DecreaseHealth);
}

}  // namespace

void RegisterQuizComponents() {
  // Held by reference so that all three helpers add to the one global registry. No helper depends
  // on what another has registered, so their order is free.
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterQuizManager(registry);
  RegisterBoat(registry);
  RegisterCourse(registry);
}

}  // namespace com::Orblin::Verdanta::Quiz

/*
 * Exercises the boat, its scanner, the question blocks and the tries counter one at a time in the
 * loaded Quiz scene. Some tests hold or drag a finger and let simulated time carry the boat;
 * others call a part's method directly to reach a state quickly. SetUp waits for the boat to
 * become active, so every test starts after the opening camera move. Run times go slightly past
 * the expected moment to allow for whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuizTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TextLabel.h"
#include "game/quiz/QuizHealth.h"

namespace com::Orblin::Verdanta::Quiz::test {
namespace {

// The boat, gates, blocks and tries display of the real scene, driven by a held finger.
class QuizPartsTest : public QuizFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    AddLevels(8);
    OpenQuiz();
    WaitForSailing();
  }
  float motorDb() {
    return harness.world().Service<engine::AudioSystem>().VolumeDb(boat().SFXBoatMotor);
  }
  // True while the trail, the fans and the speed rays are all on; one hidden effect is enough to
  // make it false.
  bool effectsShown() const {
    return boat().particleSystemTrail->activeSelf() && boat().particleSystemFans->activeSelf() &&
           boat().particleSystemSpeedRays->object().activeSelf();
  }
  std::vector<GateController*> gates(int i) const {
    return block(i).object().GetComponentsInChildren<GateController>();
  }
  engine::Vec2 finger{640, 200};
};

TEST_F(QuizPartsTest, AHeldFingerDrivesTheBoatAndLettingGoStopsIt) {
  EXPECT_TRUE(boat().hintSpeed->activeSelf()) << "at rest the hold hint shows";
  harness.PointerDown(finger);
  // The 0.1 s beyond the ramp also shows that the speed stops at speedMax and does not climb on.
  harness.RunFor(2.1);
  EXPECT_FLOAT_EQ(boat().speed, boat().speedMax) << "full speed after 2 s";
  EXPECT_FALSE(boat().hintSpeed->activeSelf());
  EXPECT_EQ(motorDb(), 0.0f);
  EXPECT_TRUE(effectsShown());
  harness.PointerUp(finger);
  harness.RunFor(2.1);
  EXPECT_EQ(boat().speed, 0.0f) << "stopped 2 s after the finger lifts";
  EXPECT_TRUE(boat().hintSpeed->activeSelf());
  EXPECT_EQ(motorDb(), engine::AudioSystem::kSilentDb);
  EXPECT_FALSE(effectsShown());
}

TEST_F(QuizPartsTest, TheBoatNeverLeavesTheRiverHoweverFarTheFingerGoes) {
  for (const float to : {-2000.0f, 3000.0f}) {
    SCOPED_TRACE(to);
    // Both drags start from the middle, so the second one takes the boat from one bank across to
    // the other. The extra half second lets it reach the edge.
    harness.Drag(finger, {to, 200}, 0.3);
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(boat().transform().position().x, to < 0 ? -boat().edgeX : boat().edgeX);
  }
  EXPECT_FALSE(boat().hintDrag->activeSelf()) << "steering away from the start hides the hint";
}

TEST_F(QuizPartsTest, TheScannerLightsTheAimedGateAndPassingClearsEveryHighlight) {
  harness.PointerDown(finger);
  auto lit = [&] {
    int count = 0;
    for (GateController* gate : gates(0)) count += gate->highlight->activeSelf();
    return count;
  };
  ASSERT_TRUE(harness.RunUntil([&] { return lit() == 1; }, 10.0)) << "the aimed gate lights up";
  EXPECT_TRUE(boat().scannerActive);
  // The finger is still down, so the boat sails through the gate itself and its own trigger raises
  // the pass, which PassGate imitates elsewhere.
  ASSERT_TRUE(harness.RunUntil([&] { return manager->currentQuestion == 1; }, 10.0));
  EXPECT_EQ(lit(), 0);
  for (GateController* gate : gates(0)) EXPECT_TRUE(gate->normal->activeSelf());
  EXPECT_TRUE(harness.RunUntil([&] { return block(1).isShown; }, 10.0))
      << "the next block shows as the boat comes near";
}

TEST_F(QuizPartsTest, ShowAndHideRaiseTheirEventOnlyWhenTheyChangeSomething) {
  std::vector<bool> events;
  int key = 0;
  // The handler refers to the local list. The fixture's destructor clears OnShow before the world
  // is destroyed, so closing the scene cannot call it with the list gone.
  QuestionBlockController::OnShow.Add(&key, [&](bool show) { events.push_back(show); });
  // Block 0 is already shown after opening, so its first Show would change nothing; block 1 is
  // still hidden.
  QuestionBlockController& next = block(1);
  next.Show();
  next.Show();
  for (const auto& collider : next.colliders) EXPECT_TRUE(collider->enabled());
  next.Hide();
  next.Hide();
  for (const auto& collider : next.colliders) EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(QuizPartsTest, AfterThreeLossesTheTriesReadX0AndStayThere) {
  QuizHealth& health = *manager->quizHealth;
  // Five losses are two more than there are tries, so a counter without a floor would end at -2.
  for (int i = 0; i < 5; ++i) health.DecreaseHealth();
  EXPECT_EQ(health.healthText->text, "x0");
  EXPECT_EQ(health.currentHealth, 0);
  EXPECT_TRUE(health.loosed);
}

TEST_F(QuizPartsTest, WhilePausedTheBoatIsSilentStillAndItsEffectsHidden) {
  harness.PointerDown(finger);
  harness.RunFor(1);
  // Calling the boat's handler directly leaves active true, whereas raising OnGamePause, as the
  // answer tests do, turns it off.
  boat().GameController_OnGamePause(true);
  const engine::Vec3 at = boat().transform().position();
  harness.RunFor(1);
  EXPECT_TRUE(boat().active);
  EXPECT_EQ(boat().transform().position(), at);
  EXPECT_EQ(motorDb(), engine::AudioSystem::kSilentDb);
  EXPECT_FALSE(effectsShown());
  // The finger was never lifted, so the boat must move on without a new press.
  boat().GameController_OnGamePause(false);
  harness.RunFor(0.2);
  EXPECT_GT(boat().transform().position().z, at.z);
  EXPECT_EQ(motorDb(), 0.0f);
}

TEST_F(QuizPartsTest, ABoostPeaksAtHalfAgainTopSpeedAndThenEnds) {
  boat().BoostSpeed();
  EXPECT_EQ(boat().particleSystemSpeedRays->simulationSpeed, boat().speedRaysBoost);
  harness.RunFor(0.75);
  // The boost peaks about 0.75 s in and is back at exactly zero by 1.6 s. The tolerance allows for
  // a frame that lands beside the peak.
  EXPECT_NEAR(boat().speedBoost, boat().speedMax * boat().speedBoostFactor, 0.15f);
  harness.RunFor(0.85);
  EXPECT_EQ(boat().speedBoost, 0.0f);
  EXPECT_EQ(boat().particleSystemSpeedRays->simulationSpeed, boat().speedRaysNormal);
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Quiz::test

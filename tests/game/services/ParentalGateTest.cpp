/*
 * Checks the gate that asks for a sum before it lets an action run. Ask opens a gate with a
 * callback that raises passes, then returns the gate found in the world one frame later; the tests
 * press digits on it and watch passes and the two labels. The fixture stores English as the
 * language before a gate opens, because the wording of the question depends on it.
 */
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/TextLabel.h"
#include "game/RegisterGameComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/ParentalGate.h"

namespace {

using quillora::test::OpenGate;

class ParentalGateTest : public ::testing::Test {
 protected:
  ParentalGateTest() {
    quillora::RegisterGameComponents();
    harness.store().SetString(Varnox::Localization::LocalizationManager::PrefsKey, "EN");
  }

  // Asks the real gate; counts the passes.
  ParentalGate* Ask() {
    ParentalGate::Ask(harness.world(), harness.scenes().Prefab("ParentalGate", "the test"),
                      [this] { ++passes; });
    return OpenGate(harness);
  }

  engine::testing::World harness;
  int passes = 0;
};

TEST_F(ParentalGateTest, TheRightSumPassesOnceAndClosesTheGate) {
  ParentalGate* gate = Ask();
  ASSERT_NE(gate, nullptr);
  EXPECT_GE(gate->answer(), 24) << "two two-digit numbers";
  const std::string question = gate->questionText->text;
  EXPECT_EQ(question.rfind("What is ", 0), 0u) << question;
  EXPECT_EQ(gate->answerText->text, "?");

  // No confirm key is needed: the last digit decides. For a sum of 57 the 5 only shows in the
  // entry, and the 7 runs the callback.
  const std::string answer = std::to_string(gate->answer());
  gate->PressDigit(answer[0] - '0');
  EXPECT_EQ(gate->answerText->text, answer.substr(0, 1));
  EXPECT_EQ(passes, 0);
  gate->PressDigit(answer[1] - '0');
  EXPECT_EQ(passes, 1);
  harness.RunFrames(1);
  EXPECT_EQ(OpenGate(harness), nullptr);
}

TEST_F(ParentalGateTest, AWrongAnswerAsksAnotherQuestionAndErasingCorrectsATypo) {
  ParentalGate* gate = Ask();
  ASSERT_NE(gate, nullptr);
  quillora::test::MisanswerGate(*gate);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(gate->answerText->text, "?") << "the entry starts again";
  ASSERT_EQ(OpenGate(harness), gate) << "still asking";

  // The sum is read again because the wrong answer brought a new question.
  const std::string answer = std::to_string(gate->answer());
  // A wrong first digit that is still a digit: 3 becomes 4, and 9 wraps round to 0. Once it is
  // erased and the two out-of-range presses are ignored, the entry is empty again and the right
  // answer fits from its first digit.
  gate->PressDigit((answer[0] - '0' + 1) % 10);
  gate->Erase();
  gate->PressDigit(10);  // not a digit: ignored
  gate->PressDigit(-1);
  quillora::test::AnswerGate(*gate);
  EXPECT_EQ(passes, 1);
}

TEST_F(ParentalGateTest, ClosingTheGateDoesNothing) {
  ParentalGate* gate = Ask();
  ASSERT_NE(gate, nullptr);
  gate->Close();
  harness.RunFrames(1);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(OpenGate(harness), nullptr);
}

TEST_F(ParentalGateTest, TheQuestionFollowsTheLanguageAndFallsBackToEnglish) {
  harness.store().SetString(Varnox::Localization::LocalizationManager::PrefsKey, "AR");
  auto& manager = harness.world()
                      .CreateObject("Localization")
                      .AddComponent<Varnox::Localization::LocalizationManager>();
  ParentalGate* gate = Ask();
  ASSERT_NE(gate, nullptr);
  // The wording must change with the language while the plus sign between the two numbers stays.
  EXPECT_EQ(gate->questionText->text.find("What"), std::string::npos);
  EXPECT_NE(gate->questionText->text.find(" + "), std::string::npos);
  // The first gate is closed before the next is asked for, because Ask finds the gate by its
  // object name and could otherwise return the old one with its old question.
  gate->Close();
  manager.Switch("FR");  // no question written for it
  gate = Ask();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->questionText->text.rfind("What is ", 0), 0u);
}

// Both a null template and one without a ParentalGate fail closed: Ask returns null, logs an error
// that tells the two cases apart, and does not run the callback, not even a frame later.
TEST_F(ParentalGateTest, WithoutAGateTheActionStaysClosed) {
  EXPECT_EQ(ParentalGate::Ask(harness.world(), nullptr, [this] { ++passes; }), nullptr);
  EXPECT_TRUE(harness.log().ContainsError("ParentalGate: no gate template"));
  auto& notAGate = harness.world().CreateObject("Not A Gate");
  EXPECT_EQ(ParentalGate::Ask(harness.world(), &notAGate, [this] { ++passes; }), nullptr);
  EXPECT_TRUE(harness.log().ContainsError("has no ParentalGate on its root"));
  harness.RunFrames(1);
  EXPECT_EQ(passes, 0);
}

}  // namespace

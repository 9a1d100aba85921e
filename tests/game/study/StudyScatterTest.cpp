#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RectDistance.h"
#include "StudyStageFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/study/BallJumpOnLetters.h"
#include "game/study/WindMillHolder.h"

namespace com::Orblin::Verdanta::Study {
namespace {

// The visible tile (a rounded square of 88 px with a 28 px corner and its outline) reaches no
// further than this from its centre, however it is turned.
constexpr float kTileReach = 54;
// Waits are ten times shorter in game time: the whole content plays in a few seconds.
constexpr double kFast = 10;

// On the screen: no canvas group above it has faded it out (the map's buttons wait hidden
// under every stage).
bool Shown(engine::Object& object) {
  for (engine::Transform* at = &object.transform(); at; at = at->parent()) {
    const auto* group = at->object().GetComponent<engine::CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  return true;
}

class StudyScatterTest : public StudyStageFixture {
 protected:
  void ScatterFast(StudyManager& study) {
    harness.RunFor(4.0 / kFast);
    harness.Tap(kOpenSky);
    harness.RunFor((1.5 + 1.25 * study.letterNames.size()) / kFast);
    harness.Tap(kOpenSky);
    harness.RunFor(4.5 / kFast);
  }

  engine::Rect RectOf(const std::string& path) {
    engine::Object* object = harness.world().Find(path);
    EXPECT_TRUE(object) << path;
    return object ? object->GetComponent<engine::RectTransform>()->WorldRect() : engine::Rect{};
  }

  // What a letter must not cover: every slot with its name, and every button on the screen.
  std::vector<std::pair<std::string, engine::Rect>> KeepClear(StudyManager& study) {
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (size_t i = 0; i < study.letterNames.size(); ++i)
      rects.emplace_back("slot " + std::to_string(i + 1),
                         study.letterNames[i]->GetComponent<engine::RectTransform>()->WorldRect());
    for (engine::Button* button : harness.world().FindObjectsOfType<engine::Button>()) {
      if (!Shown(button->object())) continue;
      rects.emplace_back(button->object().Path(),
                         button->GetComponent<engine::RectTransform>()->WorldRect());
    }
    return rects;
  }
};

// Level 2 used to hide ⲙ under ⲃ and ⲁ, and ⲓ under ⲉ.
TEST_F(StudyScatterTest, NoScatteredLetterCoversAnotherASlotOrAButtonInAnyWord) {
  GameController& controller = OpenMain();
  const engine::Rect stageBar = RectOf("Overlay Canvas/Game Overlay/Stage Bar");
  harness.world().clock().SetTimeScale(kFast);
  const size_t levels = controller.copticDatabase.levels.size();
  ASSERT_EQ(levels, 32u);
  for (size_t level = 0; level < levels; ++level) {
    StudyManager& study = StartStudy(static_cast<int>(level));
    SCOPED_TRACE(study.word);
    ScatterFast(study);
    ASSERT_EQ(static_cast<int>(study.randomizedLetters.size()), study.LettersToPlace())
        << study.paused << " wm " << study.windMillHolder->object().activeSelf() << " ball "
        << study.ballJumpOnLetters->object().activeSelf() << " start "
        << study.startCanvasGroup->object().activeSelf();
    const auto keepClear = KeepClear(study);
    std::vector<engine::Vec2> centres;
    for (size_t i = 0; i < study.randomizedLetters.size(); ++i)
      centres.push_back(ScreenPoint(Letter(study, i).transform()));
    for (size_t i = 0; i < centres.size(); ++i) {
      const engine::Vec2 c = centres[i];
      EXPECT_TRUE(c.x >= kTileReach && c.x <= 1280 - kTileReach && c.y >= kTileReach &&
                  c.y <= stageBar.yMin() - kTileReach)
          << "letter " << i << " at " << c.x << ", " << c.y << " leaves the screen";
      for (const auto& [what, rect] : keepClear)
        EXPECT_GE(DistanceToRect(c, rect), kTileReach) << "letter " << i << " covers " << what;
      for (size_t j = 0; j < i; ++j)
        EXPECT_GE(engine::Vec2::Distance(c, centres[j]), 2 * kTileReach)
            << "letters " << j << " and " << i << " overlap";
    }
    controller.QuitGame();
    ASSERT_TRUE(harness.RunUntil([&] { return !StudyManager::instance; }, 2.0));
  }
}

}  // namespace
}  // namespace com::Orblin::Verdanta::Study

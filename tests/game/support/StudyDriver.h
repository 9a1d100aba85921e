#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "game/study/DragableStudyObject.h"
#include "game/study/StudyManager.h"

namespace quillora::test {

// Plays a running Study stage by input at screen points (the screen is the 1280×720 reference,
// so a UI element's world position is its screen point).
class StudyDriver {
 public:
  using StudyManager = com::Orblin::Verdanta::Study::StudyManager;
  using Letter = com::Orblin::Verdanta::Study::DragableStudyObject;

  explicit StudyDriver(engine::testing::World& harness) : harness_(harness) {}

  // A point on the sky between the cards and the row, away from every button.
  static constexpr engine::Vec2 kOpenSky{640, 620 - 30};

  // From the stage's start: past the start panel, a tap for the ball, its hops, a tap for the
  // windmill and the scatter, until every letter has landed.
  void PlayToScattered(StudyManager& study) {
    harness_.RunFor(3.2);
    harness_.Tap(kOpenSky);
    harness_.RunFor(0.2 + 1.25 * study.letterNames.size());
    harness_.Tap(kOpenSky);
    harness_.RunFor(2.75 + 0.75 + 0.1);
  }

  static Letter& ScatteredLetter(StudyManager& study, size_t i) {
    return *study.randomizedLetters.at(i)->GetComponent<Letter>();
  }

  static engine::Vec2 ScreenPoint(engine::Transform& transform) {
    if (auto* rect = transform.object().GetComponent<engine::RectTransform>()) rect->SyncChain();
    return transform.position().ToVec2();
  }

  // Drags every scattered letter home, the one scattered last first: later letters lie on top
  // of earlier ones they overlap, so each touch finds the letter it means.
  void DragAllHome(StudyManager& study) {
    for (size_t i = study.randomizedLetters.size(); i-- > 0;) DragHome(ScatteredLetter(study, i));
  }

  // Drags a scattered letter onto its slot in half a second and lets go.
  void DragHome(Letter& letter) {
    harness_.Drag(ScreenPoint(letter.transform()), letter.startPos.ToVec2(), 0.5);
    harness_.RunFor(0.6);
  }

 private:
  engine::testing::World& harness_;
};

}  // namespace quillora::test

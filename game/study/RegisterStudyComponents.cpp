/*
 * Enters the Study stage's component types in the global component registry, each under a text
 * name with the fields and handlers it exposes. RegisterStudyComponents fetches the registry once
 * and passes it to two helpers, one for the manager and one for the parts the manager drives. The
 * quoted names are independent of the C++ identifiers: renaming a member leaves its registered
 * name alone, while editing the string changes what outside data has to say.
 */
#include "game/study/RegisterStudyComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/study/BallJumpOnLetters.h"
#include "game/study/DragableStudyObject.h"
#include "game/study/LetterNameHolder.h"
#include "game/study/StudyManager.h"
#include "game/study/WindMillHolder.h"

namespace com::Orblin::Verdanta::Study {
namespace {

// Only what is set from outside is listed. The row, the scattered letters and the count of
// returned ones are built up during play, so they stay out of the registry.
void RegisterManager(engine::ComponentRegistry& registry) {
  using M = StudyManager;
  // scatterArea, scatterKeepClear and letterRadius work together in LandingPlaces; without an area
  // the other two have no effect. A radius of 40 keeps landing places at least 40 from the area's
  // edges and 80 from one another.
  registry.Register<M>("StudyManager")
      .Field("startCopticNameText", &M::startCopticNameText, "start panel: the word in Coptic")
      .Field("startLocalizedNameText", &M::startLocalizedNameText, "start panel: its meaning")
      .Field("startImageWord", &M::startImageWord, "start panel: the word's picture")
      .Field("wordImage", &M::wordImage, "main view: the word's picture")
      .Field("startCanvasGroup", &M::startCanvasGroup, "the start panel, faded then switched off")
      .Field("letterText", &M::letterText, "the level's letter in Coptic")
      .Field("letterNameText", &M::letterNameText, "the letter's name in the interface language")
      .Field("wordText", &M::wordText, "the word in Coptic")
      .Field("wordMeaningText", &M::wordMeaningText, "the word's meaning")
      .Field("letterNameValuePrefab", &M::letterNameValuePrefab,
             "template of one row slot, with a LetterNameHolder")
      .Field("bottomHolder", &M::bottomHolder, "parent of the row's slots")
      .Field("horizontalLayoutGroup", &M::horizontalLayoutGroup,
             "arranges the row; off before the ball hops")
      .Field("dragableUIObject", &M::dragableUIObject,
             "template of a scattered letter, with a DragableStudyObject")
      .Field("mainCanvas", &M::mainCanvas, "parent of the scattered letters")
      .Field("ballJumpOnLetters", &M::ballJumpOnLetters, "the hopping ball; starts inactive")
      .Field("windMillHolder", &M::windMillHolder, "the windmill; starts inactive")
      .Field("ConfitesprayParticles", &M::ConfitesprayParticles, "played for every letter put back")
      .Field("confitteShower", &M::confitteShower, "played when the stage is complete")
      .Field("starParticles", &M::starParticles, "played where a letter was put back")
      .Field("audioSource", &M::audioSource, "plays every clip of the stage")
      .Field("scatterArea", &M::scatterArea, "where scattered letters may land")
      .Field("scatterKeepClear", &M::scatterKeepClear,
             "what scattered letters keep clear of besides the slots: cards, buttons")
      .Field("letterRadius", &M::letterRadius, "a scattered letter's radius, however turned")
      .Handler("OnPlayLetterSound", &M::OnPlayLetterSound)
      .Handler("OnPlayWordSound", &M::OnPlayWordSound);
}

void RegisterProps(engine::ComponentRegistry& registry) {
  using H = LetterNameHolder;
  // The template must keep the glyph as first child of its second child, because MakeBallJump
  // finds it by that path and not through letterText.
  registry.Register<H>("LetterNameHolder")
      .Field("hiddenText", &H::hiddenText, "faint copy of the glyph that stays as the slot")
      .Field("letterText", &H::letterText, "the glyph: first child of the second child")
      .Field("letterNameText", &H::letterNameText, "the letter's name")
      .Handler("SetLetterText", &H::SetLetterText)
      .Handler("SetNameText", &H::SetNameText);
  using B = BallJumpOnLetters;
  // The points to visit are not exposed: the manager passes them to JumpOnLetters on each run.
  registry.Register<B>("BallJumpOnLetters")
      .Field("gotoColor", &B::gotoColor, "colour of a visited glyph")
      .Field("myRect", &B::myRect, "its own rectangle; this object's when unset");
  registry.Register<WindMillHolder>("WindMillHolder")
      .Handler("MoveOnLetters", &WindMillHolder::MoveOnLetters);
  // Scatter overwrites this on every copy it makes, so a key authored on the template does not
  // last.
  registry.Register<DragableStudyObject>("DragableStudyObject")
      .Field("letterKey", &DragableStudyObject::letterKey, "set by the study manager");
}

}  // namespace

// A lookup by one of these names depends on this having run first.
void RegisterStudyComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterManager(registry);
  RegisterProps(registry);
}

}  // namespace com::Orblin::Verdanta::Study

/*
 * Binds the kit's component types, their editable fields and their callable handlers to the
 * strings that scene files use. RegisterKitComponents passes the global registry to one helper per
 * group, and each helper chains its fields and handlers onto a type's registration. The strings
 * are a contract with existing scenes: renaming a C++ member is harmless while its string stays,
 * but changing a string breaks scenes that use it. Unusual spellings are therefore kept.
 */
#include "game/kit/RegisterKitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/CameraShake.h"
#include "game/kit/DrawingLetters_Data.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/kit/LetterGame.h"
#include "game/kit/LetterModelSet.h"
#include "game/kit/LetterSpriteSet.h"
#include "game/kit/MyObjectPool.h"
#include "game/kit/Progress_HealthHolder.h"
#include "game/kit/WordProgressManager.h"

namespace {

using com::Orblin::Verdanta::MiniGames::LetterModelSet;
using com::Orblin::Verdanta::MiniGames::LetterSpriteSet;
using com::Orblin::Verdanta::MiniGames::Tovik::CameraShake;
using com::Orblin::Verdanta::MiniGames::Tovik::MyObjectPool;

void RegisterWordDisplay(engine::ComponentRegistry& registry) {
  using W = WordProgressManager;
  // The handlers are also ordinary methods: LetterGame calls Init with the word's text and
  // OnLetterCollected with a letter key directly.
  registry.Register<W>("WordProgressManager")
      .Field("wordHolder", &W::wordHolder, "template of one letter slot, first child of its parent")
      .Field("offset", &W::offset, "horizontal distance between slots")
      .Field("drawingLetters_Data", &W::drawingLetters_Data,
             "optional letter pictures; else the sprite named by the letter key")
      .Field("progress_HealthHolder", &W::progress_HealthHolder, "the scene's health counter")
      .Handler("Init", &W::Init)
      .Handler("OnLetterCollected", &W::OnLetterCollected)
      .Handler("HealthActiveState", &W::HealthActiveState)
      .Handler("PlayClipWord", &W::PlayClipWord)
      .Handler("ExitToMain", &W::ExitToMain);
  using H = Progress_HealthHolder;
  // `currentHealth` is not among the fields, so it starts at the 3 set in the class, and the
  // authored text has to agree with that number. `loosed` is left out too, being state of the
  // running game.
  registry.Register<H>("Progress_HealthHolder")
      .Field("doAnim", &H::doAnim, "short hit animation of the counter")
      .Field("healthText", &H::healthText, "authored with the starting value, e.g. \"x3\"")
      .Field("endPanel", &H::endPanel, "the lost panel")
      .Handler("DecreaseHealth", &H::DecreaseHealth)
      .Handler("RestartLevel", &H::RestartLevel);
  // A type of its own, so that the word display's optional `drawingLetters_Data` field has
  // something to refer to.
  registry.Register<DrawingLetters_Data>("DrawingLetters_Data")
      .Field("drawingLetterItems", &DrawingLetters_Data::drawingLetterItems,
             "letter key and its picture (e.g. \"trace/letter_alfa_small\"), one per letter");
}

void RegisterEffects(engine::ComponentRegistry& registry) {
  using E = EmojiParticles_Manager;
  // PlayRandomBadParticles has two overloads, so its address alone is ambiguous; the cast picks
  // the one without coordinates. The methods that take an id and a position are not offered as
  // handlers and can be reached only from code.
  registry.Register<E>("EmojiParticles_Manager")
      .Field("goodEmojiParticles", &E::goodEmojiParticles, "UI particle systems")
      .Field("badEmojiParticles", &E::badEmojiParticles, "UI particle systems")
      .Handler("PlayRandomGoodParticles", &E::PlayRandomGoodParticles)
      .Handler("PlayRandomBadParticles", static_cast<void (E::*)()>(&E::PlayRandomBadParticles));
  using C = CameraShake;
  // Two separate pairs of time and strength are registered, so the end shake can be tuned without
  // changing the ordinary one.
  registry.Register<C>("CameraShake")
      .Field("shakeTime", &C::shakeTime, "seconds")
      .Field("shakeMagnetude", &C::shakeMagnetude, "world units per step")
      .Field("mainCamera", &C::mainCamera, "the camera on this object when empty")
      .Field("endshakeTime", &C::endshakeTime, "seconds")
      .Field("endshakeMagnetude", &C::endshakeMagnetude, "world units per step")
      .Handler("ShakeIt", &C::ShakeIt)
      .Handler("WeakShake", &C::WeakShake)
      .Handler("ShakeItDeath", &C::ShakeItDeath)
      .Handler("StartShaking", &C::StartShaking)
      .Handler("StopShaking", &C::StopShaking)
      .Handler("ShakeItIEnumerator", &C::ShakeItIEnumerator)
      .Handler("StartCameraShaking", &C::StartCameraShaking)
      .Handler("StopCameraShaking", &C::StopCameraShaking)
      .Handler("StartEndCameraShaking", &C::StartEndCameraShaking)
      .Handler("StopEndCameraShaking", &C::StopEndCameraShaking);
}

void RegisterPool(engine::ComponentRegistry& registry) {
  using P = MyObjectPool;
  // `poolDictionary` and `creatingObjectsDone` are left out because MakePools produces them. The
  // entries of `pools` describe their own fields through Pool::VisitFields. With `makeBoolsAuto`
  // off, a scene can still build the pools through the MakePools handler. Spawning takes ids and
  // positions and is left to code.
  registry.Register<P>("MyObjectPool")
      .Field("makeBoolsAuto", &P::makeBoolsAuto, "build the pools on creation")
      .Field("pools", &P::pools, "id, template and number of copies of each pool")
      .Handler("MakePools", &P::MakePools)
      .Handler("MakePoolsCall", &P::MakePoolsCall)
      .Handler("ResetPool", &P::ResetPool);
}

// Works for a type that has `model` and `levelManager`, which both letter sets inherit from
// LetterSet. The `model` parameter is only the description text of the field; the member itself is
// `S::model`.
template <class S>
void RegisterLetterSet(engine::ComponentRegistry& registry, const char* name, const char* model) {
  registry.Register<S>(name)
      .Field("model", &S::model, model)
      .Field("levelManager", &S::levelManager, "the mini-game whose letters are filled");
}

}  // namespace

void RegisterKitComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterWordDisplay(registry);
  RegisterEffects(registry);
  RegisterPool(registry);
  // Only the two concrete sets are registered, as LetterSet is abstract and cannot be created.
  // Each description names the component that the set's MissingPart looks for, so the two should
  // change together.
  RegisterLetterSet<LetterModelSet>(registry, "LetterModelSet",
                                    "inactive letter template with a MeshFilter");
  RegisterLetterSet<LetterSpriteSet>(registry, "LetterSpriteSet",
                                     "inactive letter template with a SpriteRenderer");
}

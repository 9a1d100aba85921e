/*
 * Enters the settings and child picker components into the global component registry, so that data
 * can name them, fill their fields and bind buttons to their handlers. The music and sound
 * switches share one template because they expose the same members; the other types are written
 * out one by one. The order of the statements carries no dependency between types, but the strings
 * must match the names used in the data.
 */
#include "game/settings/RegisterSettingsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/settings/AvatarChangerButton.h"
#include "game/settings/AvatarModel.h"
#include "game/settings/ChildPicker.h"
#include "game/settings/LanguageSwitcher.h"
#include "game/settings/MusicSubscriber.h"
#include "game/settings/MusicSwitch.h"
#include "game/settings/SettingsPanelHolder.h"
#include "game/settings/SoundSubscriber.h"
#include "game/settings/SoundSwitch.h"
#include "game/settings/Start_SelectLanguagePanel.h"
#include "game/settings/VibrationSwitcher.h"

namespace com::Orblin::Verdanta::Core {

namespace {

// Works for a type that offers these four fields and SetState, its own or inherited: MusicSwitch
// declares none of them and gets them from StateSwitch. Adding a field here exposes it on both
// switches at once.
template <class T>
void RegisterStateSwitch(const char* name) {
  engine::ComponentRegistry::Global()
      .Register<T>(name)
      .Field("spriteOn", &T::spriteOn, "the button's sprite while on")
      .Field("extraOn", &T::extraOn, "shown only while on (optional)")
      .Field("spriteOff", &T::spriteOff, "the button's sprite while off")
      .Field("extraOff", &T::extraOff, "shown only while off (optional)")
      .Handler("SetState", &T::SetState);
}

}  // namespace

void RegisterSettingsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterStateSwitch<MusicSwitch>("MusicSwitch");
  RegisterStateSwitch<SoundSwitch>("SoundSwitch");
  using V = VibrationSwitcher;
  // Written out rather than passed through the template, since it registers no extra objects to
  // show while on or off.
  registry.Register<V>("VibrationSwitcher")
      .Field("spriteOn", &V::spriteOn, "the button's sprite while on")
      .Field("spriteOff", &V::spriteOff, "the button's sprite while off")
      .Handler("SetState", &V::SetState);
  // The on or off state is private and not a field, so data changes it through SetState, which
  // also updates the label but not the interface language.
  registry.Register<LanguageSwitcher>("LanguageSwitcher")
      .Field("StateText", &LanguageSwitcher::StateText, "names the language in use")
      .Handler("SetState", &LanguageSwitcher::SetState);
  // Nothing to author: the class body is empty, and its behaviour comes from the subscriber base,
  // bound to the music switch by its template argument.
  registry.Register<MusicSubscriber>("MusicSubscriber");
  // The handler string repeats the method's spelling exactly; a button bound to it finds it by
  // this text, so changing the string means changing the data too.
  registry.Register<SoundSubscriber>("SoundSubscriber")
      .Handler("PlayButtinAudio", &SoundSubscriber::PlayButtinAudio);
  using P = SettingsPanelHolder;
  // Two field names differ from the buttons they label: resumeButtonText belongs to the vibration
  // button and voiceButtonText to the sound effects button. Go by the descriptions when filling
  // them.
  registry.Register<P>("SettingsPanelHolder")
      .Field("resumeButtonText", &P::resumeButtonText, "the vibration button's label")
      .Field("restartButtonText", &P::restartButtonText, "")
      .Field("homeButtonText", &P::homeButtonText, "")
      .Field("musicButtonText", &P::musicButtonText, "")
      .Field("voiceButtonText", &P::voiceButtonText, "the sound effects button's label")
      .Field("langButtonText", &P::langButtonText, "")
      .Field("CurrentLocalizedLang", &P::CurrentLocalizedLang, "")
      .Handler("OnLanguageChanged", &P::OnLanguageChanged);
  using S = Start_SelectLanguagePanel;
  // The two language buttons and the continue button have separate handlers, so choosing a
  // language and leaving the panel are separate steps.
  registry.Register<S>("Start_SelectLanguagePanel")
      .Field("continueButton", &S::continueButton, "hidden until a language is chosen")
      .Field("onImg", &S::onImg, "the chosen language's button")
      .Field("offImg", &S::offImg, "the other language's button")
      .Field("engImage", &S::engImage, "")
      .Field("arImage", &S::arImage, "")
      .Handler("OnEnglishButtonPressed", &S::OnEnglishButtonPressed)
      .Handler("OnArabicButtonPressed", &S::OnArabicButtonPressed)
      .Handler("OnContinueButtonPressed", &S::OnContinueButtonPressed);
  using A = AvatarChangerButton;
  // currentLang and isBoy can be authored, but OnStart overwrites both from the current language
  // and the playing child's stored choice, so authored values last only until the first start.
  registry.Register<A>("AvatarChangerButton")
      .Field("StateText", &A::StateText, "the avatar's name")
      .Field("stateImage", &A::stateImage, "shows the avatar")
      .Field("stateImageMenu", &A::stateImageMenu, "shows the avatar too")
      .Field("boySprite", &A::boySprite, "")
      .Field("girlSprite", &A::girlSprite, "")
      .Field("currentLang", &A::currentLang, "")
      .Field("isBoy", &A::isBoy, "")
      .Handler("OnChangeAvatarButtonPressed", &A::OnChangeAvatarButtonPressed);
  // Both prefabs should be filled, since the playing child's choice decides at creation which one
  // is used; an empty one logs an error and leaves the object without a model.
  registry.Register<AvatarModel>("AvatarModel")
      .Field("boyModel", &AvatarModel::boyModel, "the boy's prefab, {\"prefab\": \"ToyBoy\"}")
      .Field("girlModel", &AvatarModel::girlModel, "the girl's prefab, {\"prefab\": \"ToyGirl\"}");
  using CP = ChildPicker;
  // slots, slotPictures and slotRings are matched by index, as are pictures and pictureImages, so
  // reordering one list means reordering its partners. Choose and PickPicture take that index as
  // their argument: the third slot's button passes 2. The step of the deletion and the child it
  // concerns are private and not registered.
  registry.Register<CP>("ChildPicker")
      .Field("slots", &CP::slots, "one button per child kept, in order")
      .Field("slotPictures", &CP::slotPictures, "each slot's picture")
      .Field("slotRings", &CP::slotRings, "each slot's ring, shown on the child playing")
      .Field("addButton", &CP::addButton, "opens the pictures; hidden when four children are kept")
      .Field("deleteButton", &CP::deleteButton, "the grown-ups' delete; hidden with no child")
      .Field("spacing", &CP::spacing, "from one button of the row to the next")
      .Field("pictures", &CP::pictures, "the sprite names a child chooses from")
      .Field("pictureImages", &CP::pictureImages, "the picture panel's images, in that order")
      .Field("picturePanel", &CP::picturePanel, "the set of pictures")
      .Field("boyPicture", &CP::boyPicture, "a child without a picture who plays a boy")
      .Field("girlPicture", &CP::girlPicture, "a child without a picture who plays a girl")
      .Field("confirmPanel", &CP::confirmPanel, "asks each of the deletion's two questions")
      .Field("confirmPicture", &CP::confirmPicture, "the child to be deleted")
      .Field("confirmText", &CP::confirmText, "the question")
      .Field("firstQuestion", &CP::firstQuestion, "per language")
      .Field("secondQuestion", &CP::secondQuestion, "per language, asked after a yes")
      .Field("parentalGate", &CP::parentalGate, "gate asked before the questions")
      .Field("captions", &CP::captions, "the panels' labels and their text per language")
      .Handler("Choose", &CP::Choose)
      .Handler("OpenPictures", &CP::OpenPictures)
      .Handler("ClosePictures", &CP::ClosePictures)
      .Handler("PickPicture", &CP::PickPicture)
      .Handler("AskToDelete", &CP::AskToDelete)
      .Handler("Confirm", &CP::Confirm)
      .Handler("Cancel", &CP::Cancel);
}

}  // namespace com::Orblin::Verdanta::Core

/*
 * Describes the localization components to the engine's global registry: the name each is known
 * by, the fields that can be authored and the methods that can be bound as handlers. Components
 * with a per-language list called locals share one template, while the rest are spelled out. The
 * strings are separate from the C++ identifiers, so renaming a member here does not rename its
 * registered field.
 */
#include "game/localization/RegisterLocalizationComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizationSwitcher.h"
#include "game/localization/LocalizedAudio.h"
#include "game/localization/LocalizedEvents.h"
#include "game/localization/LocalizedImage.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/rtl/LocalizationSwitcherButton.h"
#include "game/localization/rtl/LocalizedStyle.h"
#include "game/localization/rtl/LocalizedText.h"
#include "game/localization/rtl/LocalizedTextByKey.h"
#include "game/localization/rtl/RtlInputField.h"

namespace Varnox::Localization {

namespace {

// T must have accessible members fallbackToDefault and locals; no common base is required. For a
// class derived from LocalizedComponent the two member pointers have the base's type, since that
// is where the fields are declared.
template <class T>
void RegisterLocalized(const char* name) {
  engine::ComponentRegistry::Global()
      .Register<T>(name)
      .Field("fallbackToDefault", &T::fallbackToDefault,
             "use the default language's entry when the current one has none")
      .Field("locals", &T::locals, "one entry per language code");
}

// The right-to-left components share their class names with the ones above, so their registered
// names carry the library's name.
void RegisterRtlComponents() {
  namespace Rtl = RtlTextLocalization;
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  RegisterLocalized<Rtl::LocalizedText>("RtlTextLocalization.LocalizedText");
  // Holds a key into the manager's data set instead of its own list of entries, so the shared
  // template does not fit.
  registry.Register<Rtl::LocalizedTextByKey>("RtlTextLocalization.LocalizedTextByKey")
      .Field("fallbackToDefault", &Rtl::LocalizedTextByKey::fallbackToDefault,
             "use the default language's text when the current one has none")
      .Field("key", &Rtl::LocalizedTextByKey::key, "a key of the manager's text data set");
  // Its list is called localStyles, which also rules out the shared template. The flag is
  // registered although LocalizedStyle never reads it.
  registry.Register<Rtl::LocalizedStyle>("RtlTextLocalization.LocalizedStyle")
      .Field("fallbackToDefault", &Rtl::LocalizedStyle::fallbackToDefault, "not used")
      .Field("localStyles", &Rtl::LocalizedStyle::localStyles, "one look per language code");
  // OnCreate already adds OnClick to a Button on the same object. Binding this handler to that
  // button as well would call it twice per click and move on two languages.
  registry
      .Register<Rtl::LocalizationSwitcherButton>("RtlTextLocalization.LocalizationSwitcherButton")
      .Field("rtlText", &Rtl::LocalizationSwitcherButton::rtlText, "kept for the scene")
      .Field("localizedText", &Rtl::LocalizationSwitcherButton::localizedText,
             "its entries are the languages to cycle through, in order")
      .Handler("OnClick", &Rtl::LocalizationSwitcherButton::OnClick);
  registry.Register<Rtl::RtlInputField>("RtlTextLocalization.RtlInputField")
      .Field("rtlText", &Rtl::RtlInputField::rtlText, "shows the typed text, shaped");
}

}  // namespace

void RegisterLocalizationComponents() {
  // The data set is registered as a single field; its nested texts and entries describe themselves
  // through their VisitFields methods.
  engine::ComponentRegistry::Global()
      .Register<LocalizationManager>("LocalizationManager")
      .Field("defaultLocal", &LocalizationManager::defaultLocal,
             "language used when nothing is saved, and the fallback of localized components")
      .Field("defaultLocalizedTextDataSet", &LocalizationManager::defaultLocalizedTextDataSet,
             "keyed interface texts")
      .Handler("Switch", &LocalizationManager::Switch);
  // Has no fields to author, just the handler, which takes the language code as its argument.
  engine::ComponentRegistry::Global()
      .Register<LocalizationSwitcher>("LocalizationSwitcher")
      .Handler("Switch", &LocalizationSwitcher::Switch);
  // These four use plain names; the right-to-left LocalizedText registered below needs its prefix
  // to stay distinct from the one here.
  RegisterLocalized<LocalizedAudio>("LocalizedAudio");
  RegisterLocalized<LocalizedEvents>("LocalizedEvents");
  RegisterLocalized<LocalizedText>("LocalizedText");
  RegisterLocalized<LocalizedImage>("LocalizedImage");
  RegisterRtlComponents();
}

}  // namespace Varnox::Localization

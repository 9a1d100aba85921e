/*
 * Writes the panel's button labels in English or Arabic and rewrites them when the language
 * changes. Enabling starts a sequence that subscribes a frame later and then applies the current
 * language; disabling unsubscribes. The texts come from two constant tables with the same layout,
 * so one set of assignments serves both languages.
 */
#include "game/settings/SettingsPanelHolder.h"

#include "engine/ui/TextLabel.h"
#include "game/localization/LocalizationManager.h"

namespace com::Orblin::Verdanta::Core {

using Varnox::Localization::LocalizationManager;

namespace {

// One text per label. The tables below fill it by position, so the order of the members must match
// the order of the texts in both.
struct PanelLabels {
  const char* resume;
  const char* restart;
  const char* home;
  const char* music;
  const char* voice;
  const char* lang;
};

constexpr PanelLabels kEnglishPanelLabels{"Vibration", "Restart", "Home", "Music", "VFX", "Lang"};
constexpr PanelLabels kArabicPanelLabels{"اهتزاز", "اعادة", "قائمة", "موسيقي", "مؤثرات", "لغة"};

void SetPanelLabel(const engine::Ref<engine::TextLabel>& label, const char* text) {
  if (label) label->text = text;
}

}  // namespace

// Waits a frame so the manager of a scene that is still loading has registered.
void SettingsPanelHolder::OnEnable() {
  StartSequence(FollowLanguage());
}

void SettingsPanelHolder::OnDisable() {
  LocalizationManager::OnLocalizaionChanged.Remove(this, &SettingsPanelHolder::OnLanguageChanged);
}

engine::Sequence SettingsPanelHolder::FollowLanguage() {
  co_await engine::NextFrame();
  LocalizationManager::OnLocalizaionChanged.Add(this, &SettingsPanelHolder::OnLanguageChanged);
  // The event reports only changes, so the language already in use has to be applied by hand once.
  OnLanguageChanged(Varnox::Localization::CurrentLocal());
}

void SettingsPanelHolder::OnLanguageChanged(std::string value) {
  // Recorded even for a code with no table, in which case the labels keep their earlier texts.
  CurrentLocalizedLang = value;
  const PanelLabels* labels = value == "EN"   ? &kEnglishPanelLabels
                              : value == "AR" ? &kArabicPanelLabels
                                              : nullptr;
  if (!labels) return;
  SetPanelLabel(resumeButtonText, labels->resume);
  SetPanelLabel(restartButtonText, labels->restart);
  SetPanelLabel(homeButtonText, labels->home);
  SetPanelLabel(musicButtonText, labels->music);
  SetPanelLabel(voiceButtonText, labels->voice);
  SetPanelLabel(langButtonText, labels->lang);
}

}  // namespace com::Orblin::Verdanta::Core

/*
 * Lets the player pick a language, try the other one, and then confirm. Each choice swaps the two
 * button pictures, reveals Continue, stores the language and switches the game to it. Continue
 * marks the first launch as done, starts a fade and runs a sequence that removes the panel. The
 * continued_ flag closes the panel to further input from that moment.
 */
#include "game/settings/Start_SelectLanguagePanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/localization/LocalizationManager.h"
#include "game/settings/LanguageSwitcher.h"

namespace com::Orblin::Verdanta::Core {

using Varnox::Localization::LocalizationManager;

void Start_SelectLanguagePanel::OnCreate() {
  if (continueButton) continueButton->SetActive(false);
}

void Start_SelectLanguagePanel::OnEnglishButtonPressed() {
  Choose("EN", true);
}

void Start_SelectLanguagePanel::OnArabicButtonPressed() {
  Choose("AR", false);
}

void Start_SelectLanguagePanel::Choose(std::string_view local, bool english) {
  // Once Continue is pressed the language is settled, so a late tap during the fade changes
  // nothing.
  if (continued_) return;
  // The chosen language's button gets onImg and the other offImg, so a second choice simply swaps
  // them.
  if (engImage) engImage->sprite = english ? onImg : offImg;
  if (arImage) arImage->sprite = english ? offImg : onImg;
  if (continueButton) continueButton->SetActive(true);
  // The settings panel's language switch shows what was chosen here.
  LanguageSwitcher::StoreChosenLanguage(world().Service<engine::SettingsStore>(), local);
  if (LocalizationManager* manager = LocalizationManager::Instance.get())
    manager->Switch(std::string(local));
  else
    engine::Log::Error("Start_SelectLanguagePanel: no LocalizationManager to switch to " +
                       std::string(local));
}

// A second tap during the fade must not unlock or schedule anything twice.
void Start_SelectLanguagePanel::OnContinueButtonPressed() {
  if (continued_) return;
  continued_ = true;
  // Only now is the first launch over: a game closed before this offers the choice again.
  engine::SettingsStore& store = world().Service<engine::SettingsStore>();
  store.SetInt("FirstTimeInApp", 1);
  store.Save();
  // The canvas group is optional: without one there is no fade, but the panel is still removed
  // after the same wait.
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->interactable = false;
    engine::UiTweens::Fade(world().Service<engine::TweenSystem>(), *group, 0, 0.65f);
  }
  StartSequence(DisableAfter());
}

engine::Sequence Start_SelectLanguagePanel::DisableAfter() {
  // Runs before the first wait, so the unlock doesn't depend on this object outliving the fade.
  // Without the services it is skipped and the panel still closes.
  if (auto* services = world().FindService<engine::Services>())
    services->cloudGames().Unlock("Welcome");
  co_await engine::WaitSeconds(0.6f);
  // When the panel has a parent, the parent is destroyed and takes the panel with it, along with
  // anything else beneath it.
  engine::Transform* parent = transform().parent();
  world().Destroy(parent ? parent->object() : object());
}

}  // namespace com::Orblin::Verdanta::Core

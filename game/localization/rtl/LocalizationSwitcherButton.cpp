#include "game/localization/rtl/LocalizationSwitcherButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/rtl/LocalizedText.h"

namespace Varnox::RtlTextLocalization {

using Localization::LocalizationManager;

void LocalizationSwitcherButton::OnCreate() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener([this] { OnClick(); });
}

void LocalizationSwitcherButton::OnClick() {
  LocalizationManager* manager = LocalizationManager::Instance.get();
  const std::string next = GetNextLocal();
  // An empty code would be saved and leave every screen on its fallback for good.
  if (!manager || next.empty()) {
    engine::Log::Info("LocalizationSwitcherButton: \"" + object().name() +
                      "\" has no language to switch to");
    return;
  }
  manager->Switch(next);
}

// The current code is looked up exactly, then ignoring case; a code that is in neither form
// (nothing saved yet, or something else switched it) starts the cycle again at the first entry.
// Entries with an empty code are never chosen.
std::string LocalizationSwitcherButton::GetNextLocal() const {
  if (!localizedText) return {};
  const auto& locals = localizedText->locals;
  const std::string current = Localization::CurrentLocal();
  auto at = std::find_if(locals.begin(), locals.end(),
                         [&](const LocalizedText::Local& entry) { return entry.key == current; });
  if (at == locals.end())
    at = std::find_if(locals.begin(), locals.end(), [&](const auto& entry) {
      return Localization::SameLocal(entry.key, current);
    });
  const size_t count = locals.size();
  const size_t start = at == locals.end() ? count - 1 : static_cast<size_t>(at - locals.begin());
  for (size_t step = 1; step <= count; ++step) {
    const std::string& key = locals[(start + step) % count].key;
    if (!key.empty()) return key;
  }
  return {};
}

}  // namespace Varnox::RtlTextLocalization

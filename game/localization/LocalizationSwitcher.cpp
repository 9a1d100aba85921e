/*
 * Passes the requested language code on unchanged to the current localization manager, or logs an
 * error naming the code when there is none.
 */
#include "game/localization/LocalizationSwitcher.h"

#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"

namespace Varnox::Localization {

void LocalizationSwitcher::Switch(const std::string& local) {
  if (LocalizationManager* manager = LocalizationManager::Instance.get()) {
    manager->Switch(local);
    return;
  }
  engine::Log::Error("LocalizationSwitcher: no LocalizationManager to switch to \"" + local + "\"");
}

}  // namespace Varnox::Localization

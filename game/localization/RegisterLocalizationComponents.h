#pragma once

namespace Varnox::Localization {

// The manager, the language switcher, the localized components and their right-to-left kin.
void RegisterLocalizationComponents();

}  // namespace Varnox::Localization

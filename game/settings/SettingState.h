#pragma once

#include <string_view>

#include "engine/store/SettingsStore.h"

namespace com::Orblin::Verdanta::Core {

// A setting is on exactly when 1 is stored, so a fresh install has everything on and any other
// value reads as off.
inline bool ReadSetting(const engine::SettingsStore& store, std::string_view key) {
  return store.GetInt(key, 1) == 1;
}

inline void SaveSetting(engine::SettingsStore& store, std::string_view key, bool on) {
  store.SetInt(key, on ? 1 : 0);
  store.Save();
}

}  // namespace com::Orblin::Verdanta::Core

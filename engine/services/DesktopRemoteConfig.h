#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/RemoteConfig.h"

namespace engine {

class MainThreadQueue;
class SettingsStore;

// Reads the published settings from a JSON file holding one object. The file is named by the
// constructor's source or, when that is empty, by the store key kSourceKey. A file that is read
// gives Remote values and is cached in the store; a missing or broken one (logged with the file
// and the place) falls back to the cache (Cached), or to nothing (Default).
class DesktopRemoteConfig : public RemoteConfig {
 public:
  static constexpr const char* kSourceKey = "engine.remoteConfig.source";
  static constexpr const char* kCacheKey = "engine.remoteConfig.cache";

  DesktopRemoteConfig(SettingsStore& store, MainThreadQueue& queue,
                      std::filesystem::path source = {});

  void Fetch(Completion done) override;

 private:
  ConfigOrigin Read();
  std::filesystem::path Source() const;
  // The object's members as text; nullopt (and an error naming `where`) when it is not an
  // object.
  static std::optional<Values> Parse(const std::string& text, const std::string& where);

  SettingsStore& store_;
  MainThreadQueue& queue_;
  std::filesystem::path source_;
  std::optional<ConfigOrigin> fetched_;
  // Read at the first fetch; the getters see them from its completion on.
  Values fetchedValues_;
};

}  // namespace engine

/*
 * Loads the published settings once per run and makes them visible to the getters on a later
 * frame. The first fetch reads the source file, falling back to the copy cached in the settings
 * store, and keeps both the values and their origin; later fetches reuse them. The getters see the
 * values only once the queued work runs on the main thread.
 */
#include "engine/services/DesktopRemoteConfig.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/store/SettingsStore.h"

namespace engine {

using nlohmann::json;

DesktopRemoteConfig::DesktopRemoteConfig(SettingsStore& store, MainThreadQueue& queue,
                                         std::filesystem::path source)
    : store_(store), queue_(queue), source_(std::move(source)) {}

void DesktopRemoteConfig::Fetch(Completion done) {
  if (!fetched_) fetched_ = Read();
  // The values are published in the queued work, just before the callback, so getters keep their
  // earlier answers until then. The work holds this, so the object must still exist when the queue
  // drains.
  queue_.Post([this, done = std::move(done), origin = *fetched_] {
    values_ = fetchedValues_;
    if (done) done(origin);
  });
}

std::filesystem::path DesktopRemoteConfig::Source() const {
  return source_.empty() ? std::filesystem::path(store_.GetString(kSourceKey)) : source_;
}

ConfigOrigin DesktopRemoteConfig::Read() {
  const std::filesystem::path source = Source();
  if (!source.empty()) {
    std::ifstream in(source, std::ios::binary);
    if (in) {
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (auto values = Parse(text, source.string())) {
        fetchedValues_ = std::move(*values);
        // The raw text is cached only after it parsed, so a broken file leaves the earlier copy
        // intact. An empty object counts as read: {} gives Remote with no values and replaces the
        // cache.
        store_.SetString(kCacheKey, text);
        store_.Save();
        return ConfigOrigin::Remote;
      }
    } else {
      Log::Info("Remote configuration: " + source.string() + " cannot be read");
    }
  }
  if (!store_.HasKey(kCacheKey)) return ConfigOrigin::Default;
  auto cached = Parse(store_.GetString(kCacheKey), std::string("settings key ") + kCacheKey);
  if (!cached) return ConfigOrigin::Default;
  fetchedValues_ = std::move(*cached);
  return ConfigOrigin::Cached;
}

std::optional<RemoteConfig::Values> DesktopRemoteConfig::Parse(const std::string& text,
                                                               const std::string& where) {
  if (auto at = FindJsonTooDeep(text)) {
    Log::Error("Remote configuration: " + where + ": " + *at + ": nested more than " +
               std::to_string(kMaxJsonNesting) + " levels deep");
    return std::nullopt;
  }
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    Log::Error("Remote configuration: " + where + ": " + error.what());
    return std::nullopt;
  }
  if (!document.is_object()) {
    Log::Error("Remote configuration: " + where + ": the settings must be one JSON object");
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : document.items()) {
    // A string is taken without its JSON quotes, anything else as compact JSON: {"a":"x","b":3}
    // gives a = x and b = 3.
    values[key] = value.is_string() ? value.get<std::string>()
                                    : value.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return values;
}

}  // namespace engine

/*
 * Looks settings up in the fetched text values and parses numbers on demand.
 */
#include "engine/services/RemoteConfig.h"

#include <charconv>

namespace engine {

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return std::string(it == values_.end() ? fallback : std::string_view(it->second));
}

int RemoteConfig::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string& text = it->second;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12" gives 12, while "12px" stops at "p" and, like an empty or
  // out-of-range value, gives the fallback.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace engine

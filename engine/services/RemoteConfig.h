#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Where the values of a fetch came from: this run's source, an earlier run's copy, or none.
enum class ConfigOrigin { Default, Cached, Remote };

inline std::string_view ToString(ConfigOrigin origin) {
  switch (origin) {
    case ConfigOrigin::Cached:
      return "Cached";
    case ConfigOrigin::Remote:
      return "Remote";
    case ConfigOrigin::Default:
      break;
  }
  return "Default";
}

// Settings published outside the game, fetched once per run. Until a fetch completes, and when
// it brings nothing, every getter returns its fallback.
class RemoteConfig {
 public:
  using Completion = std::function<void(ConfigOrigin origin)>;
  // Values as text: strings as they are, numbers and other values in their JSON spelling.
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfig() = default;

  // The completion runs on the main thread on a later frame. Only the first fetch of a run reads
  // the source; later ones report the same origin again. A completion that touches a component
  // should hold it in an engine::Ref.
  virtual void Fetch(Completion done) = 0;

  void SetUserId(std::string id) { userId_ = std::move(id); }
  const std::string& userId() const { return userId_; }

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // The fallback also when the value is not a whole number in the int range.
  int GetInt(std::string_view key, int fallback = 0) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

 protected:
  Values values_;

 private:
  std::string userId_;
};

}  // namespace engine

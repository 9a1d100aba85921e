#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's achievements and best scores, with the rules every cloud games implementation
// shares. Each change reports whether it changed anything, so callers save only then.
class CloudProgress {
 public:
  struct Achievement {
    int64_t progress = 0;
    int64_t target = 0;
    bool unlocked = false;
    bool operator==(const Achievement&) const = default;
  };

  bool Unlock(std::string_view achievement);
  // A target below 1 is refused (logged): there is nothing to reach.
  bool ReportProgress(std::string_view achievement, int64_t current, int64_t target);
  bool SubmitScore(std::string_view leaderboard, int64_t score);

  bool IsUnlocked(std::string_view achievement) const;
  int64_t Progress(std::string_view achievement) const;
  std::optional<int64_t> BestScore(std::string_view leaderboard) const;

  std::string ToJson() const;
  // Nullopt, with the reason in `error`, when the text is not a progress document.
  static std::optional<CloudProgress> FromJson(const std::string& text, std::string& error);

  bool operator==(const CloudProgress&) const = default;

 private:
  std::map<std::string, Achievement, std::less<>> achievements_;
  std::map<std::string, int64_t, std::less<>> bestScores_;
};

}  // namespace engine

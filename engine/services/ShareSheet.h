#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What the sheet can tell about a share once it closes: Unknown when the platform cannot know
// whether anything was sent.
enum class ShareResult { Unknown, Shared, Failed };

inline std::string_view ToString(ShareResult result) {
  switch (result) {
    case ShareResult::Shared:
      return "Shared";
    case ShareResult::Failed:
      return "Failed";
    case ShareResult::Unknown:
      break;
  }
  return "Unknown";
}

struct ShareRequest {
  std::string subject;
  std::string text;
  std::string url;
};

// The system's share sheet. The completion runs on the main thread, on a later frame, with the
// result and the target the player chose (empty when none is known). A completion that touches
// a component should hold it in an engine::Ref: the component may be gone by then.
class ShareSheet {
 public:
  using Completion = std::function<void(ShareResult result, const std::string& target)>;

  virtual ~ShareSheet() = default;
  virtual void Share(const ShareRequest& request, Completion done) = 0;
};

}  // namespace engine

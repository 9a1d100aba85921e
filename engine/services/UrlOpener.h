#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system's handler for web and mail addresses. Only "https:" and "mailto:" addresses are
// opened: anything else (another scheme, an empty address, a control character or a space that
// could smuggle in a second argument) is refused and logged, whatever the implementation.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // False when the address was refused or the handler could not be started.
  bool Open(std::string_view url);
  static bool IsAllowed(std::string_view url);

 protected:
  // Starts the handler for an address that passed the checks.
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace engine

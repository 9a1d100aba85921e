#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

// Opens addresses with xdg-open, started directly with an argument vector: no shell ever sees
// the address.
class DesktopUrlOpener : public UrlOpener {
 public:
  // Starts a program from its argument vector (argv[0] is looked up on PATH); false when it
  // could not be started. Tests replace it to see the vector.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  DesktopUrlOpener() : DesktopUrlOpener(Spawn) {}
  explicit DesktopUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

  // The real launcher: posix_spawnp without waiting; the child is reaped in the background.
  static bool Spawn(const std::vector<std::string>& argv);

 protected:
  bool Launch(const std::string& url) override;

 private:
  Launcher launcher_;
};

}  // namespace engine

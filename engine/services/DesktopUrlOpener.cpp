#include "engine/services/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool DesktopUrlOpener::Spawn(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
  if (error != 0) {
    Log::Error("Could not start " + argv[0] + ": " + std::strerror(error));
    return false;
  }
  // The opener hands the address over and exits; waiting for it on the side keeps it from
  // lingering as a zombie without holding up the frame.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return true;
}

bool DesktopUrlOpener::Launch(const std::string& url) {
  return launcher_({"xdg-open", url});
}

}  // namespace engine

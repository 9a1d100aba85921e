/*
 * Asks SDL for the folder and frees SDL's string once the path holds a copy.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL.h>

namespace engine {

std::optional<std::filesystem::path> ProgramFolder::Find() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine

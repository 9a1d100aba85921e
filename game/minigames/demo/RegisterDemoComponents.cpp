/*
 * Registers the demo manager with its number of passes, its fallback content file and its letter
 * models. The letters member is inherited, yet bound here through DemoManager.
 */
#include "game/minigames/demo/RegisterDemoComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/minigames/demo/DemoManager.h"

namespace com::Orblin::Verdanta::MiniGames::Demo {

void RegisterDemoComponents() {
  using M = DemoManager;
  engine::ComponentRegistry::Global()
      .Register<M>("DemoManager")
      .Field("stages", &M::stages, "passes over the word")
      .Field("contentFile", &M::contentFile, "content read when there is no game controller")
      .Field("letters", &M::letters, "letter model template by letter key");
}

}  // namespace com::Orblin::Verdanta::MiniGames::Demo

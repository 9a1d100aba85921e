// The remote configuration: the published file, then the same text from the store's cache.
#include <fstream>

#include "FuzzInput.h"
#include "engine/services/DesktopRemoteConfig.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::TempFolder folder;
  const std::string_view text = quillora::fuzz::Text(data, size);
  const auto source = folder.path() / "remote.json";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // fetched.
  std::ofstream(source, std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
  auto store = engine::SettingsStore::InMemory();
  engine::MainThreadQueue queue;
  // Both rounds share one store, so the second, whose file is missing, has only what the first
  // left there. The store is new for each input and carries nothing over.
  for (const auto& from : {source, folder.path() / "gone.json"}) {
    engine::DesktopRemoteConfig config(*store, queue, from);
    config.Fetch({});
    queue.Drain();
    config.GetString("android_Version");
    config.GetInt("android_Version");
  }
  return 0;
}

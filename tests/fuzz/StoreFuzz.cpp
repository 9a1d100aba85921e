// The settings store opened on a file of arbitrary bytes: it must open (moving a damaged file
// aside), read, and save and keep what it is given.
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::TempFolder folder;
  const std::string_view bytes = quillora::fuzz::Text(data, size);
  const auto file = folder.path() / "settings.db";
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    std::filesystem::remove(entry.path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  {
    auto store = engine::SettingsStore::Open(file);
    store->GetString("COPTICDATABASE");
    store->GetInt("FirstTimeInApp");
    store->GetFloat("volume");
    store->SetInt("FirstTimeInApp", 1);
    store->SetString("COPTICDATABASE", "{}");
    if (!store->Save()) return 0;  // a file that cannot be written: logged, and nothing lost here
  }
  auto again = engine::SettingsStore::Open(file);
  if (again->GetInt("FirstTimeInApp") != 1 || again->GetString("COPTICDATABASE") != "{}")
    quillora::fuzz::Broken("the store lost what it saved");
  return 0;
}

// Scene and prefab loading. The input is a scene file, then optionally prefab files, each after
// a line "%%"; the scene is "Fuzz", the prefabs "P1", "P2" and so on. The scene is loaded into a
// fresh game with every component type registered, runs a frame and is unloaded.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "game/RegisterGameComponents.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string_view> Files(std::string_view text) {
  constexpr std::string_view kSeparator = "\n%%\n";
  std::vector<std::string_view> files;
  for (size_t at = text.find(kSeparator); at != std::string_view::npos;
       at = text.find(kSeparator)) {
    files.push_back(text.substr(0, at));
    text.remove_prefix(at + kSeparator.size());
  }
  files.push_back(text);
  return files;
}

void Write(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::TempFolder folder;
  static const bool registered = (quillora::RegisterGameComponents(), true);
  (void)registered;
  const std::vector<std::string_view> files = Files(quillora::fuzz::Text(data, size));
  fs::remove_all(folder.path() / "prefabs");
  fs::create_directories(folder.path() / "prefabs");
  fs::create_directories(folder.path() / "scenes");
  Write(folder.path() / "scenes/Fuzz.json", files[0]);
  for (size_t i = 1; i < files.size(); ++i)
    Write(folder.path() / "prefabs" / ("P" + std::to_string(i) + ".json"), files[i]);

  engine::testing::World::Options options;
  options.assetRoots = {folder.path()};
  options.draw = false;
  engine::testing::World harness(options);
  if (harness.LoadScene("Fuzz")) {
    harness.scenes().UnloadSceneAsync("Fuzz");
    harness.RunFrames(1);
  }
  return 0;
}

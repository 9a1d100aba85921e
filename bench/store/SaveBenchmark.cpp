/*
 * Times SettingsStore::Save on a real file in a temporary folder, with the key changes made while
 * the clock is paused.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// One save of ten changed keys to a real file, as after a finished level.
void BM_SaveTenChangedKeys(benchmark::State& state) {
  // mkdtemp replaces the X's in place, so the path has to be a writable string.
  std::string folder = (fs::temp_directory_path() / "quillora-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  {
    // The enclosing block ends the store's life before its folder is deleted.
    auto store = engine::SettingsStore::Open(fs::path(folder) / "settings.db");
    int generation = 0;
    for (auto _ : state) {
      state.PauseTiming();
      // A new number each round makes all ten values differ from those last saved, so each Save
      // has changes to write.
      ++generation;
      for (int i = 0; i < 10; ++i) store->SetInt("key" + std::to_string(i), generation);
      state.ResumeTiming();
      if (!store->Save()) state.SkipWithError("save failed");
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SaveTenChangedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

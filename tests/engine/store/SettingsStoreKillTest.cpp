#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 20;

std::string Key(int index) {
  return "key" + std::to_string(index);
}

// The child: saves generation after generation, every key of a save holding the same number,
// until the parent kills it. After its first save it writes a byte to `ready`, so the parent's
// kill always comes after at least one whole save, however loaded the machine is.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int ready) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto store = SettingsStore::Open(file);
  for (int generation = store->GetInt(Key(0)) + 1; generation < 1'000'000; ++generation) {
    for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), generation);
    if (!store->Save()) _exit(2);
    if (ready >= 0) {
      if (write(ready, "s", 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
  _exit(0);
}

bool HasBackup(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
  }
  return false;
}

TEST(SettingsStoreKillTest, KilledProcessLeavesWholeSavesOnly) {
  TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  {
    auto store = SettingsStore::Open(file);
    for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), 0);
    ASSERT_TRUE(store->Save());
  }
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  int lastGeneration = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const useconds_t delay = delayMicroseconds(random);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) SaveUntilKilled(file, ready[1]);
    close(ready[1]);
    char byte = 0;
    const ssize_t got = read(ready[0], &byte, 1);
    close(ready[0]);
    usleep(delay);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the child stopped by itself, exit status " << WEXITSTATUS(status);
    ASSERT_EQ(got, 1) << "the child never finished a save";

    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
    ASSERT_FALSE(HasBackup(folder.path()));
    const int generation = store->GetInt(Key(0), -1);
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store->GetInt(Key(i), -1), generation) << Key(i);
    // A save that finished before the kill is never lost.
    EXPECT_GE(generation, lastGeneration);
    lastGeneration = generation;
  }
  // Every round saved at least once before its kill.
  EXPECT_GE(lastGeneration, 40);
}

}  // namespace
}  // namespace engine

/*
 * Brings an output folder up to date with a list of jobs. One serial pass compares the jobs with
 * the manifest and the disk, worker threads then make those that differ, and the manifest is saved
 * once they have finished. The workers share an atomic counter that hands out jobs, and one mutex
 * that covers the log, the manifest and the counts.
 */
#include "AssetRunner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Manifest.h"

namespace assetgen {

AssetRunner::AssetRunner(std::filesystem::path outputFolder, unsigned threads, std::ostream& log)
    : outputFolder_(std::move(outputFolder)), threads_(std::max(1u, threads)), log_(log) {}

RunSummary AssetRunner::Run(const std::vector<AssetJob>& jobs) {
  std::filesystem::create_directories(outputFolder_);
  const std::filesystem::path manifestFile = outputFolder_ / Manifest::kFileName;
  Manifest manifest = Manifest::Load(manifestFile);
  std::vector<const AssetJob*> pending;
  for (const AssetJob& job : jobs) {
    // An output that cannot even be looked up (a name too long, say) is made again, and its job
    // reports why it fails.
    std::error_code error;
    if (!manifest.Matches(job.output, job.hash) ||
        !std::filesystem::exists(outputFolder_ / job.output, error)) {
      pending.push_back(&job);
    }
  }
  RunSummary summary{jobs.size(), pending.size(), 0};
  std::mutex lock;
  std::atomic<std::size_t> next{0};
  std::size_t started = 0;
  const auto work = [&] {
    // The atomic increment gives an index to one worker only. With 3 pending jobs, the worker that
    // draws 3 finds it past the end and stops.
    for (std::size_t i = next++; i < pending.size(); i = next++) {
      const AssetJob& job = *pending[i];
      const std::filesystem::path target = outputFolder_ / job.output;
      {
        const std::scoped_lock guard(lock);
        log_ << "assetgen: " << job.kind << ' ' << job.output << " (" << ++started << " of "
             << pending.size() << ")\n"
             << std::flush;
      }
      try {
        std::filesystem::create_directories(target.parent_path());
        job.make(target);
        // The lock is taken after make returns, so slow jobs still run side by side.
        const std::scoped_lock guard(lock);
        manifest.Record(job.output, job.hash);
      } catch (const std::exception& error) {
        // Unwinding has already released the guard of the try block, so locking again here cannot
        // deadlock.
        const std::scoped_lock guard(lock);
        ++summary.failed;
        log_ << "assetgen: error: " << job.output << ": " << error.what() << '\n' << std::flush;
      }
    }
  };
  std::vector<std::jthread> workers;
  const unsigned count = std::min<unsigned>(threads_, static_cast<unsigned>(pending.size()));
  for (unsigned t = 0; t < count; ++t) workers.emplace_back(work);
  // Destroying a jthread joins it, so the manifest and summary can be used below without the lock.
  workers.clear();
  manifest.Save(manifestFile);
  log_ << "assetgen: " << summary.changed << " of " << summary.total << " assets changed";
  if (summary.failed > 0) log_ << ", " << summary.failed << " failed";
  log_ << '\n';
  return summary;
}

}  // namespace assetgen

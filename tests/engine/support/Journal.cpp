/*
 * Keeps one process-wide list of "object:Hook" entries that recording components append to and
 * tests read back, whole, by object or by count. Register makes the component types known to the
 * global registry, so that scenes and prefabs can name them.
 */
#include "Journal.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace engine::test {

std::vector<std::string>& Journal::entries() {
  // Built on first use and shared by all tests in the process, so a test must clear it before
  // recording.
  static std::vector<std::string> list;
  return list;
}

std::vector<std::string> Journal::Of(const std::string& object) {
  std::vector<std::string> result;
  // The colon stops object "a" from also matching entries of "ab".
  const std::string prefix = object + ":";
  for (const std::string& entry : entries()) {
    if (entry.starts_with(prefix)) result.push_back(entry.substr(prefix.size()));
  }
  return result;
}

int Journal::Count(const std::string& entry) {
  return static_cast<int>(std::count(entries().begin(), entries().end(), entry));
}

void Recorder::Register() {
  ComponentRegistry::Global()
      .Register<Recorder>("Recorder")
      .Field("number", &Recorder::number, "a whole number")
      .Field("speed", &Recorder::speed, "a number")
      .Field("label", &Recorder::label, "a text")
      .Field("target", &Recorder::target, "another object")
      .Field("peer", &Recorder::peer, "another recorder")
      .Field("targets", &Recorder::targets, "a list of objects")
      .Field("onPing", &Recorder::onPing, "calls made after a ping")
      .Handler("Ping", &Recorder::Ping)
      .Handler("Say", &Recorder::Say);
  ComponentRegistry::Global().Register<Counter>("Counter");
}

}  // namespace engine::test

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"

namespace quillora::fuzz {

// The input as text; the log is silenced once, since every run logs what it refuses.
inline std::string_view Text(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetSink([](const engine::LogEntry&) {}), true);
  (void)quiet;
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a report the fuzzer records as a crash: a property of the loader broke.
[[noreturn]] inline void Broken(const char* property) {
  engine::Log::SetSink({});
  engine::Log::Error(property);
  __builtin_trap();
}

}  // namespace quillora::fuzz

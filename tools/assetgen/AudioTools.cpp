#include "AudioTools.h"

#include <stdexcept>

#include "Subprocess.h"

namespace assetgen {
namespace {

// A little slower than the default: the listeners are learning the sounds.
constexpr const char* kWordsPerMinute = "140";

void RunTool(const std::vector<std::string>& argv, const std::filesystem::path& output) {
  const ProcessResult result = Subprocess::Run(argv);
  if (result.exitCode != 0) {
    throw std::runtime_error(output.string() + ": " + argv[0] + " failed (exit " +
                             std::to_string(result.exitCode) + "): " + result.errorOutput);
  }
}

}  // namespace

void AudioTools::Speak(const VoiceClip& clip, const std::filesystem::path& wav) {
  // "--" ends the options, so a text starting with '-' is still read as text.
  RunTool(
      {"espeak-ng", "-v", clip.voice, "-s", kWordsPerMinute, "-w", wav.string(), "--", clip.input},
      wav);
}

void AudioTools::EncodeOgg(const std::filesystem::path& wav, const std::filesystem::path& ogg,
                           bool speech) {
  std::filesystem::path partial = ogg;
  partial += ".part";
  std::vector<std::string> argv{"sox", wav.string(), "-t", "ogg", partial.string()};
  if (speech) {
    argv.insert(argv.end(), {"silence", "1", "0.01", "0.1%", "reverse", "silence", "1", "0.01",
                             "0.1%", "reverse", "norm", "-1", "pad", "0.05", "0.15"});
  }
  RunTool(argv, ogg);
  std::filesystem::rename(partial, ogg);
}

}  // namespace assetgen

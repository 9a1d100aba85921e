#pragma once

#include <filesystem>

#include "VoiceTable.h"

namespace assetgen {

// espeak-ng and sox, run directly (never through a shell): clip texts are content.
class AudioTools {
 public:
  // Speaks the clip into a WAV file.
  static void Speak(const VoiceClip& clip, const std::filesystem::path& wav);
  // Encodes to OGG Vorbis through a temporary file and a rename. Speech is trimmed of leading
  // and trailing silence and normalised; designed sounds are kept sample for sample (loops!).
  static void EncodeOgg(const std::filesystem::path& wav, const std::filesystem::path& ogg,
                        bool speech);
};

}  // namespace assetgen

#pragma once

#include <string>
#include <vector>

#include "ContentFile.h"

namespace assetgen {

enum class VoiceLanguage { Coptic, English, Arabic };

// One clip to speak: where it goes and exactly what the speech synthesiser is given.
struct VoiceClip {
  std::string path;  // under the asset root, e.g. voices/cop/letter_alfa_captial.ogg
  VoiceLanguage language = VoiceLanguage::Coptic;
  std::string voice;  // espeak-ng voice
  std::string input;  // text, or [[phonemes]]
  std::string place;  // where in the content file it was asked for

  bool operator==(const VoiceClip& other) const {
    return path == other.path && voice == other.voice && input == other.input;
  }
};

// Every clip the content asks for (each "audioClip" of a letter, a word or a sentence). Coptic is
// read by the Greek voice from the entry's "voice": its phonemes when given (for the letters
// Greek script cannot spell), else its Greek transliteration.
class VoiceTable {
 public:
  static VoiceTable Read(const ContentFile& content);

  const std::vector<VoiceClip>& clips() const { return clips_; }
  // One tab-separated line per clip (path, voice, input): the list a recording session works
  // from; a file at assets/recordings/<path> replaces that clip.
  std::string ToTsv() const;

 private:
  void ReadEntry(const ContentFile& content, const ContentFile::Json& entry,
                 const std::string& place);
  void Add(const ContentFile& content, VoiceClip clip);

  std::vector<VoiceClip> clips_;
};

}  // namespace assetgen

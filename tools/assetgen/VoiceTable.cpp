#include "VoiceTable.h"

#include <regex>

namespace assetgen {
namespace {

struct LanguageInfo {
  const char* field;
  const char* folder;
  const char* voice;
  VoiceLanguage language;
};

// The Bohairic reading is close to modern Greek (beta as v, eta as i), so the modern voice.
constexpr LanguageInfo kLanguages[] = {
    {"COP", "voices/cop", "el", VoiceLanguage::Coptic},
    {"EN", "voices/en", "en-gb", VoiceLanguage::English},
    {"AR", "voices/ar", "ar", VoiceLanguage::Arabic},
};

// The letter names keep the historical spelling "Captial" (the game strips it for display);
// spoken as written it comes out as a word that does not exist.
std::string SpokenEnglish(const std::string& text) {
  static const std::regex kCaptial("\\bCaptial\\b");
  return std::regex_replace(text, kCaptial, "Capital");
}

// The Arabic names carry the same English markers, which the game strips for display; read by
// the Arabic voice they would come out as noise.
std::string SpokenArabic(const std::string& text) {
  static const std::regex kMarker("\\b(Captial|Small) ?");
  return std::regex_replace(text, kMarker, "");
}

std::string CopticInput(const ContentFile& content, const ContentFile::Json& entry,
                        const std::string& place) {
  const ContentFile::Json& voice = content.Object(entry, "voice", place);
  const std::string voicePlace = place + "/voice";
  std::string phonemes = content.OptionalString(voice, "phonemes", voicePlace);
  if (!phonemes.empty()) {
    return phonemes.starts_with("[[") ? phonemes : "[[" + phonemes + "]]";
  }
  const std::string greek = content.String(voice, "greek", voicePlace);
  if (greek.empty()) content.Fail(voicePlace, "has neither \"greek\" nor \"phonemes\"");
  return greek;
}

}  // namespace

VoiceTable VoiceTable::Read(const ContentFile& content) {
  VoiceTable table;
  const ContentFile::Json& root = content.root();
  for (const auto& [key, letter] : content.Object(root, "letters", "").items()) {
    table.ReadEntry(content, letter, "/letters/" + key);
  }
  for (const auto& [key, level] : content.Object(root, "levels", "").items()) {
    const std::string place = "/levels/" + key;
    table.ReadEntry(content, content.Object(level, "copticWord", place), place + "/copticWord");
    if (level.contains("copticSentence")) {
      table.ReadEntry(content, content.Object(level, "copticSentence", place),
                      place + "/copticSentence");
    }
  }
  return table;
}

void VoiceTable::ReadEntry(const ContentFile& content, const ContentFile::Json& entry,
                           const std::string& place) {
  if (!entry.is_object()) content.Fail(place, "is not an object");
  for (const LanguageInfo& info : kLanguages) {
    if (!entry.contains(info.field)) continue;
    const std::string languagePlace = place + "/" + info.field;
    const ContentFile::Json& text = content.Object(entry, info.field, place);
    if (!text.contains("audioClip")) continue;
    VoiceClip clip;
    clip.path = content.AssetPath(text, "audioClip", languagePlace, info.folder, ".ogg");
    clip.language = info.language;
    clip.voice = info.voice;
    clip.place = languagePlace + "/audioClip";
    if (info.language == VoiceLanguage::Coptic) {
      clip.input = CopticInput(content, entry, place);
    } else {
      clip.input = content.String(text, "text", languagePlace);
      clip.input = info.language == VoiceLanguage::English ? SpokenEnglish(clip.input)
                                                           : SpokenArabic(clip.input);
      if (clip.input.empty()) content.Fail(languagePlace + "/text", "is empty: nothing to say");
    }
    Add(content, std::move(clip));
  }
}

// Two entries may share a clip only when they would say the same thing.
void VoiceTable::Add(const ContentFile& content, VoiceClip clip) {
  for (const VoiceClip& existing : clips_) {
    if (existing.path != clip.path) continue;
    if (existing == clip) return;
    content.Fail(clip.place, "\"" + clip.path + "\" is also the clip of " + existing.place +
                                 ", which says something else");
  }
  clips_.push_back(std::move(clip));
}

std::string VoiceTable::ToTsv() const {
  std::string tsv = "path\tvoice\tinput\n";
  for (const VoiceClip& clip : clips_)
    tsv += clip.path + "\t" + clip.voice + "\t" + clip.input + "\n";
  return tsv;
}

}  // namespace assetgen

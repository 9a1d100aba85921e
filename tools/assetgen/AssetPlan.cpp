/*
 * Turns the content and its source files into a flat list of jobs, without generating anything
 * itself. Both content tables are read first; then letters, pictures, voices and sounds each
 * append their jobs. A job pairs a hash of its inputs with a closure that makes the file later,
 * possibly on another thread, so the closures capture copies and not references. The hash decides
 * whether a file is remade: whatever can change the output has to go into it, or be covered by a
 * version bump.
 */
#include "AssetPlan.h"

#include <fstream>

#include "AudioTools.h"
#include "ContentCatalog.h"
#include "EmojiRenderer.h"
#include "FontFace.h"
#include "Hasher.h"
#include "LetterArt.h"
#include "SoundLibrary.h"
#include "VoiceTable.h"

namespace assetgen {
namespace {

// Bump a kind's version when its generator changes what it makes: only that kind is remade.
constexpr const char* kSpriteVersion = "letter-sprite 1";
constexpr const char* kTraceVersion = "trace 1";
constexpr const char* kMeshVersion = "mesh 1";
constexpr const char* kPictureVersion = "picture 1";
constexpr const char* kVoiceVersion = "voice 1";
constexpr const char* kVoiceListVersion = "voice-list 1";
constexpr const char* kSoundVersion = "sound 1";
// In pixels, for both sides. It is not part of the hash, so a new size needs a new kPictureVersion
// to reach existing pictures.
constexpr int kPictureSize = 256;

// Appends to the file name itself: "a.ogg" with ".wav" becomes "a.ogg.wav". Keeping the old
// extension ties the temporary name to its target, and it stays in the same folder, so a rename
// does not cross file systems.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

void AddLetters(const ContentCatalog& catalog, const AssetSources& sources,
                std::vector<AssetJob>& jobs) {
  // Hashed once and shared by all letters; a changed font therefore remakes each sprite, trace and
  // mesh.
  const std::string fontHash = Hasher().AddFile(sources.copticFont).Hex();
  const std::filesystem::path font = sources.copticFont;
  for (const LetterEntry& letter : catalog.letters()) {
    const char32_t code = letter.codePoint;
    const std::string key = letter.key;
    // The three files of a letter share their inputs and differ in the version, so bumping one
    // version remakes that kind alone.
    const auto hash = [&](const char* version) {
      return Hasher().Add(version).Add(key).Add(std::to_string(code)).Add(fontHash).Hex();
    };
    // Each job opens its own FontFace, because jobs run in parallel and a FreeType face must not
    // be used by two threads at once.
    jobs.push_back({"letters/" + key + ".png", "letter sprite", hash(kSpriteVersion),
                    [font, code](const auto& target) {
                      LetterArt::Sprite(FontFace(font), code).SavePng(target);
                    }});
    jobs.push_back({"trace/" + key + ".png", "trace texture", hash(kTraceVersion),
                    [font, code](const auto& target) {
                      LetterArt::Trace(FontFace(font), code).SavePng(target);
                    }});
    jobs.push_back({"meshes/" + key + ".qmesh", "letter mesh", hash(kMeshVersion),
                    [font, code, key](const auto& target) {
                      LetterArt::Mesh(FontFace(font), code, key).Save(target);
                    }});
  }
}

void AddPictures(const ContentCatalog& catalog, const AssetSources& sources,
                 std::vector<AssetJob>& jobs) {
  const std::string fontHash = Hasher().AddFile(sources.emojiFont).Hex();
  const std::filesystem::path font = sources.emojiFont;
  for (const PictureEntry& picture : catalog.pictures()) {
    const std::string emoji = picture.emoji;
    // Used for the error message only, so it stays out of the hash: moving a word within the
    // content does not remake its picture.
    const std::string place = picture.place;
    jobs.push_back({picture.path, "picture",
                    Hasher().Add(kPictureVersion).Add(emoji).Add(fontHash).Hex(),
                    [font, emoji, place](const auto& target) {
                      // The renderer knows the font and the emoji but not where the emoji was
                      // written; this puts the place in the content in front of its message.
                      try {
                        EmojiRenderer::Render(FontFace(font), emoji, kPictureSize).SavePng(target);
                      } catch (const std::runtime_error& error) {
                        throw std::runtime_error(place + ": " + error.what());
                      }
                    }});
  }
}

void AddVoices(const VoiceTable& table, const AssetSources& sources, std::vector<AssetJob>& jobs) {
  for (const VoiceClip& clip : table.clips()) {
    const std::filesystem::path recording = sources.recordings / clip.path;
    Hasher hash;
    hash.Add(kVoiceVersion).Add(clip.voice).Add(clip.input);
    // Looked up once, while planning, and captured, so that the hash, the label and the action of
    // the job agree.
    const bool recorded = std::filesystem::is_regular_file(recording);
    // Adding, replacing or removing a recording changes the hash and so remakes the clip.
    if (recorded) hash.Add("recording").AddFile(recording);
    jobs.push_back({clip.path, recorded ? "voice (recording)" : "voice", hash.Hex(),
                    [clip, recording, recorded](const std::filesystem::path& target) {
                      if (recorded) {
                        // Copying under another name and then renaming means the target never
                        // holds half a file. A partial file left by an interrupted run is
                        // overwritten.
                        const auto partial = WithSuffix(target, ".part");
                        std::filesystem::copy_file(
                            recording, partial, std::filesystem::copy_options::overwrite_existing);
                        std::filesystem::rename(partial, target);
                        return;
                      }
                      // The WAV is an intermediate file beside the target; it has to stay until
                      // EncodeOgg has returned.
                      const auto wav = WithSuffix(target, ".wav");
                      AudioTools::Speak(clip, wav);
                      AudioTools::EncodeOgg(wav, target, true);
                      std::filesystem::remove(wav);
                    }});
  }
  // Built while planning, so the text that is hashed is the very text that gets written.
  const std::string tsv = table.ToTsv();
  jobs.push_back({"voices/voices.tsv", "voice list", Hasher().Add(kVoiceListVersion).Add(tsv).Hex(),
                  [tsv](const std::filesystem::path& target) {
                    const auto partial = WithSuffix(target, ".part");
                    // The temporary stream is closed at the end of this statement, which flushes
                    // the text before the rename below.
                    std::ofstream(partial, std::ios::binary | std::ios::trunc) << tsv;
                    std::filesystem::rename(partial, target);
                  }});
}

void AddSounds(std::vector<AssetJob>& jobs) {
  for (const SoundDesign& design : SoundLibrary::Designs()) {
    jobs.push_back({"sounds/" + design.name + ".ogg", "sound",
                    Hasher().Add(kSoundVersion).Add(design.Describe()).Hex(),
                    [design](const std::filesystem::path& target) {
                      const auto wav = WithSuffix(target, ".wav");
                      SoundSynth::WriteWav(SoundSynth::Render(design), wav);
                      AudioTools::EncodeOgg(wav, target, false);
                      std::filesystem::remove(wav);
                    }});
  }
}

}  // namespace

std::vector<AssetJob> AssetPlan::Build(const ContentFile& content, const AssetSources& sources) {
  // Both reads come before the first job is made, so a content error leaves with an exception and
  // not with a partial list.
  const ContentCatalog catalog = ContentCatalog::Read(content);
  const VoiceTable voices = VoiceTable::Read(content);
  std::vector<AssetJob> jobs;
  AddLetters(catalog, sources, jobs);
  AddPictures(catalog, sources, jobs);
  AddVoices(voices, sources, jobs);
  AddSounds(jobs);
  return jobs;
}

}  // namespace assetgen

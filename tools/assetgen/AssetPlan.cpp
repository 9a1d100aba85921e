/*
 * Turns the content file, fonts, recordings, sound designs and toy models into a flat list of
 * jobs, one per generated file. Planning reads the inputs and hashes them, while the slow drawing,
 * speaking and encoding wait in each job's make function. These functions run after planning has
 * returned, so they hold copies or shared ownership of what they need. Each hash starts from a
 * version of its kind, directly or through its model's hash, and must cover what shapes the file,
 * or a change would leave an old file in place.
 */
#include "AssetPlan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "AudioTools.h"
#include "ContentCatalog.h"
#include "EmojiRenderer.h"
#include "FontFace.h"
#include "Hasher.h"
#include "LetterArt.h"
#include "SoundLibrary.h"
#include "ToyPrefab.h"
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
constexpr const char* kToyVersion = "toy 1";
// The size is not part of the picture hash, so a new value needs a new kPictureVersion to take
// effect on existing pictures.
constexpr int kPictureSize = 256;

// Appends to the full name instead of replacing the extension: "pop.ogg" becomes "pop.ogg.wav".
// The working file thus stays in the target's folder and cannot clash with one made for a target
// of another extension.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Writes through a .part file and a rename, so an interrupted build leaves no half a file.
void WriteText(const std::filesystem::path& target, const std::string& text) {
  const auto partial = WithSuffix(target, ".part");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the rename puts it in place.
  std::ofstream(partial, std::ios::binary | std::ios::trunc) << text;
  std::filesystem::rename(partial, target);
}

void AddLetters(const ContentCatalog& catalog, const AssetSources& sources,
                std::vector<AssetJob>& jobs) {
  // Hashed once for all letters. A changed font remakes each sprite, trace texture and mesh.
  const std::string fontHash = Hasher().AddFile(sources.copticFont).Hex();
  const std::filesystem::path font = sources.copticFont;
  for (const LetterEntry& letter : catalog.letters()) {
    const char32_t code = letter.codePoint;
    const std::string key = letter.key;
    // Captures by reference because it is called within this turn of the loop. The make functions
    // below run later and capture copies.
    const auto hash = [&](const char* version) {
      return Hasher().Add(version).Add(key).Add(std::to_string(code)).Add(fontHash).Hex();
    };
    jobs.push_back({"letters/" + key + ".png", "letter sprite", hash(kSpriteVersion),
                    [font, code](const auto& target) {
                      // The job opens the font itself, so it shares no open font with another job,
                      // and planning opens none.
                      LetterArt::Sprite(FontFace(font), code).SavePng(target);
                    }});
    jobs.push_back({"trace/" + key + ".png", "trace texture", hash(kTraceVersion),
                    [font, code](const auto& target) {
                      LetterArt::Trace(FontFace(font), code).SavePng(target);
                    }});
    // The mesh also takes the key as its name, so the key shapes the content here and not just the
    // path.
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
    const std::string place = picture.place;
    jobs.push_back({picture.path, "picture",
                    Hasher().Add(kPictureVersion).Add(emoji).Add(fontHash).Hex(),
                    [font, emoji, place](const auto& target) {
                      try {
                        EmojiRenderer::Render(FontFace(font), emoji, kPictureSize).SavePng(target);
                      } catch (const std::runtime_error& error) {
                        // The renderer knows nothing of the content file, so the entry's place is
                        // put in front of its message.
                        throw std::runtime_error(place + ": " + error.what());
                      }
                    }});
  }
}

void AddVoices(const VoiceTable& table, const AssetSources& sources, std::vector<AssetJob>& jobs) {
  for (const VoiceClip& clip : table.clips()) {
    // A recording replaces the spoken voice when it lies at the clip's own relative path, for
    // example "voices/en/word_alou.ogg" under the recordings folder.
    const std::filesystem::path recording = sources.recordings / clip.path;
    Hasher hash;
    hash.Add(kVoiceVersion).Add(clip.voice).Add(clip.input);
    // A recording that cannot be looked up is none: the voice is spoken, and its job reports
    // whatever stands in the way of its file.
    std::error_code error;
    const bool recorded = std::filesystem::is_regular_file(recording, error);
    // Adding, replacing or removing a recording changes the hash, so the clip is remade in each
    // case, going back to the spoken voice when the recording is gone.
    if (recorded) hash.Add("recording").AddFile(recording);
    jobs.push_back({clip.path, recorded ? "voice (recording)" : "voice", hash.Hex(),
                    [clip, recording, recorded](const std::filesystem::path& target) {
                      // The choice was made during planning, together with the hash. Looking again
                      // here could make a file that does not match its hash.
                      if (recorded) {
                        const auto partial = WithSuffix(target, ".part");
                        // An interrupted run may have left a .part file, and without this option
                        // the copy would fail on it.
                        std::filesystem::copy_file(
                            recording, partial, std::filesystem::copy_options::overwrite_existing);
                        std::filesystem::rename(partial, target);
                        return;
                      }
                      const auto wav = WithSuffix(target, ".wav");
                      AudioTools::Speak(clip, wav);
                      AudioTools::EncodeOgg(wav, target, true);
                      std::filesystem::remove(wav);
                    }});
  }
  // The same text is hashed and written, so the list is remade when a clip's path, voice or input
  // changes.
  const std::string tsv = table.ToTsv();
  jobs.push_back({"voices/voices.tsv", "voice list", Hasher().Add(kVoiceListVersion).Add(tsv).Hex(),
                  [tsv](const std::filesystem::path& target) { WriteText(target, tsv); }});
}

void AddSounds(std::vector<AssetJob>& jobs) {
  for (const SoundDesign& design : SoundLibrary::Designs()) {
    // The description stands for the design in the hash, so a field it left out could change
    // without the sound being remade.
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

// Looks at the folder itself, not at its subfolders. A folder that cannot be opened gives an empty
// list and so no toy jobs. Sorting is needed because directory order is unspecified and the plan
// should list its jobs in the same order each time.
std::vector<std::filesystem::path> ModelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// A model's files hash the model's text, the palette it names colours from and the generator.
std::vector<AssetJob> AssetPlan::ToyModels(const std::filesystem::path& folder) {
  std::vector<AssetJob> jobs;
  Hasher colours;
  for (const palette::NamedColour& named : palette::kNamed) {
    // Hashes the colour's raw bytes next to its name. One edited colour therefore remakes the
    // files of each model, whether the model uses it or not.
    colours.Add(named.name).Add({reinterpret_cast<const char*>(&named.colour), sizeof(Rgba)});
  }
  for (const std::filesystem::path& file : ModelFiles(folder)) {
    const std::string prefab = "prefabs/Toy" + file.stem().string() + ".json";
    // Computed before the model is parsed, so a broken file has a hash for its job as well.
    const std::string hash = Hasher().Add(kToyVersion).Add(colours.Hex()).AddFile(file).Hex();
    // Shared by the prefab job and the mesh jobs, which may outlive this loop, so the model lives
    // until the last of them is gone.
    std::shared_ptr<const ToyModel> model;
    try {
      model = std::make_shared<const ToyModel>(ToyModel::Load(file));
    } catch (const ToyModelError& error) {
      // Reported as this file's failure, so the rest of the build still happens.
      const std::string message = error.what();
      jobs.push_back({prefab, "toy model", hash,
                      [message](const auto&) { throw std::runtime_error(message); }});
      continue;
    }
    jobs.push_back({prefab, "toy model", hash, [model](const std::filesystem::path& target) {
                      WriteText(target, ToyPrefab::Text(*model));
                    }});
    for (const ToyPart* part : model->AllParts()) {
      // Other shapes are sized primitives named in the prefab, and joints have no shape, so
      // neither needs a mesh file.
      if (part->shape != "extrusion") continue;
      // The part's path keeps the hashes of two meshes from one model apart. An edit anywhere in
      // the model file remakes all its meshes.
      jobs.push_back({"meshes/" + ToyPrefab::MeshName(*model, *part) + ".qmesh", "toy mesh",
                      Hasher().Add(hash).Add(part->path).Hex(),
                      [model, part](const std::filesystem::path& target) {
                        // The part points into the model, so the job must capture the model too,
                        // or the pointer would dangle.
                        ToyPrefab::Extrusion(*model, *part).Save(target);
                      }});
    }
  }
  return jobs;
}

std::vector<AssetJob> AssetPlan::Build(const ContentFile& content, const AssetSources& sources) {
  // Both readers run before a job is planned, so broken content throws and stops the whole plan. A
  // broken toy model costs just its own files.
  const ContentCatalog catalog = ContentCatalog::Read(content);
  const VoiceTable voices = VoiceTable::Read(content);
  std::vector<AssetJob> jobs;
  AddLetters(catalog, sources, jobs);
  AddPictures(catalog, sources, jobs);
  AddVoices(voices, sources, jobs);
  AddSounds(jobs);
  std::vector<AssetJob> models = ToyModels(sources.models);
  // Moves the jobs, which spares copying their strings and captured data.
  std::move(models.begin(), models.end(), std::back_inserter(jobs));
  return jobs;
}

}  // namespace assetgen

/*
 * Walks a content database once, letters first, then levels, then a fixed set of sounds, and lists
 * what is wrong as faults, each with a slash-separated place and a message. Check starts a
 * temporary Run, whose methods append to one shared list and carry on, so a single pass can report
 * many problems. Texts go through CheckTexts and CheckGlyphs. File references narrow from
 * RequireAsset (must be named) to CheckOptionalAsset (the name must be valid) to RequireFile (must
 * exist), and the last does nothing when file checks are switched off.
 */
#include "tools/content-check/ContentChecker.h"

#include <array>
#include <cstdio>
#include <map>

#include "game/core/Utf8.h"

namespace quillora::tools {
namespace {

using com::Orblin::Verdanta::Core::CopticLetter;
using com::Orblin::Verdanta::Core::CopticLevel;
using com::Orblin::Verdanta::Core::Local;
using com::Orblin::Verdanta::Core::LocalizedText;
using com::Orblin::Verdanta::Core::Utf8;

constexpr std::array<std::string_view, 3> kLanguages = {"COP", "EN", "AR"};
constexpr std::array<std::string_view, 6> kSounds = {"click.ogg",   "right.ogg", "wrong.ogg",
                                                     "collect.ogg", "win.ogg",   "music.ogg"};
// Both words are matched as plain substrings of letter keys, so the spelling here has to be the
// one the keys use. A key with neither word skips the case checks.
constexpr std::string_view kCapital = "captial";
constexpr std::string_view kSmall = "small";

std::string Join(const std::string& place, std::string_view member) {
  return place + "/" + std::string(member);
}

// Pads to at least four hex digits: 0x41 gives "U+0041" and 0x1F600 gives "U+1F600". Even eight
// digits take only 11 bytes with the terminator, so the buffer cannot truncate.
std::string CodePointName(char32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(value));
  return buffer;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty needle matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// One pass over the database; collects the faults in content order.
class ContentChecker::Run {
 public:
  Run(const ContentChecker& checker, const CopticDatabase& database)
      : checker_(checker), database_(database) {}

  // Callable only on an expiring Run, because the fault list is moved out and the object is spent
  // afterwards.
  std::vector<ContentFault> Faults() && {
    for (const auto& [key, letter] : database_.letters) {
      CheckLetter(key, letter);
    }
    for (const auto& [key, level] : database_.levels) {
      CheckLevel(key, level);
    }
    if (checker_.options_.checkAssetFiles) {
      for (std::string_view sound : kSounds) {
        const std::string path = "sounds/" + std::string(sound);
        RequireFile(path, path, "missing sound");
      }
    }
    // faults_ is a member, so without the move the return would copy the whole list.
    return std::move(faults_);
  }

 private:
  void Fault(std::string place, std::string message) {
    faults_.push_back(ContentFault{checker_.file_, std::move(place), std::move(message)});
  }

  void CheckLetter(const std::string& key, const CopticLetter& letter) {
    const std::string place = "letters/" + key;
    if (key.find("letter") == std::string::npos) {
      Fault(place, "a letter key must contain \"letter\"");
    }
    // CheckTexts reports missing entries, which is why the checks after it pass silently over an
    // absent COP, EN or AR entry.
    CheckTexts(place, letter);
    CheckCaseForms(place, key, letter);
    CheckGlyphIsFirst(place, key, letter);
    CheckLetterAssets(place, key, letter);
    for (const auto& [language, notes] : letter.notes) {
      for (std::size_t i = 0; i < notes.size(); ++i) {
        // The note's index in the place counts from zero, as in "letters/<key>/notes/EN/0" for the
        // first English note.
        CheckGlyphs(Join(Join(place, "notes/" + language), std::to_string(i)), language, notes[i]);
      }
    }
  }

  // The pairing is tested one way: a capital needs its small form, while a small letter without a
  // capital is not reported.
  void CheckCaseForms(const std::string& place, const std::string& key,
                      const CopticLetter& letter) {
    const bool capital = key.find(kCapital) != std::string::npos;
    if (capital) {
      const std::string smallKey = ReplaceAll(key, kCapital, kSmall);
      if (!database_.letters.Contains(smallKey)) {
        Fault(place, "capital letter without its small form \"" + smallKey + "\"");
      }
    }
    // A key holding both words counts as a capital, so just one case word is demanded of its
    // names.
    const bool small = !capital && key.find(kSmall) != std::string::npos;
    if (!capital && !small) {
      return;
    }
    // The dictionary and the Study stage strip these words from the shown name.
    const std::string_view caseWord = capital ? "Captial " : "Small ";
    for (std::string_view language : {"EN", "AR"}) {
      const Local* local = letter.locals.Find(language);
      // The trailing space belongs to the needle: "Small X" passes, but a name ending in "Small"
      // does not.
      if (local != nullptr && local->text.find(caseWord) == std::string::npos) {
        Fault(Join(Join(place, language), "text"),
              "the name must carry \"" + std::string(caseWord) + "\", which the screens remove");
      }
    }
  }

  // Looks the letter's own glyph up again through GetKey. If another key comes back, two letters
  // share the glyph and the lookup stops at the other one.
  void CheckGlyphIsFirst(const std::string& place, const std::string& key,
                         const CopticLetter& letter) {
    const Local* cop = letter.locals.Find("COP");
    if (cop == nullptr) {
      return;
    }
    // Counts characters, not bytes: U+2C80 takes three bytes in UTF-8 but is one character. The
    // early return keeps a longer text out of the single-glyph lookup below.
    if (Utf8::Split(cop->text).size() != 1) {
      Fault(Join(place, "COP/text"), "a letter's COP text must be exactly one character");
      return;
    }
    const auto owner = database_.GetKey(cop->text);
    if (owner && *owner != key) {
      Fault(Join(place, "COP/text"),
            "the same glyph as \"" + *owner + "\", so the game never finds this letter");
    }
  }

  void CheckLetterAssets(const std::string& place, const std::string& key,
                         const CopticLetter& letter) {
    const std::string sprite = "letters/" + key + ".png";
    if (const Local* cop = letter.locals.Find("COP")) {
      RequireAsset(Join(place, "COP/audioClip"), cop->audioClip, "missing pronunciation clip");
      // The standard path is required for every letter by the loop below, so testing it here too
      // would report one missing file twice. A different sprite gets the name and file checks; an
      // empty one is accepted.
      if (cop->sprite != sprite) {
        CheckOptionalAsset(Join(place, "COP/sprite"), cop->sprite);
      }
    }
    // Found by key, not listed: the letter sprite, the trace texture and the mesh.
    for (const std::string& path : {sprite, "trace/" + key + ".png", "meshes/" + key + ".qmesh"}) {
      RequireFile(place, path, "missing " + path);
    }
  }

  void CheckLevel(const std::string& key, const CopticLevel& level) {
    const std::string place = "levels/" + key;
    const CopticLetter* letter = database_.GetLetter(level.keyLetter);
    // An unknown letter does not end the level's checks. CheckSpelling takes the null pointer and
    // leaves out only the test that needs the letter.
    if (letter == nullptr) {
      Fault(Join(place, "keyLetter"), "no letter \"" + level.keyLetter + "\"");
    }
    const std::string wordPlace = Join(place, "copticWord");
    CheckTexts(wordPlace, level.copticWord);
    CheckTexts(Join(place, "copticSentence"), level.copticSentence);
    if (const Local* word = level.copticWord.locals.Find("COP")) {
      CheckSpelling(Join(wordPlace, "COP/text"), word->text, level.keyLetter, letter);
      RequireAsset(Join(wordPlace, "COP/sprite"), word->sprite, "missing picture");
      RequireAsset(Join(wordPlace, "COP/audioClip"), word->audioClip, "missing clip");
    }
  }

  // Two separate tests: each character must belong to some letter, and the word must contain the
  // level's own letter in at least one accepted form.
  void CheckSpelling(const std::string& place, const std::string& word,
                     const std::string& letterKey, const CopticLetter* letter) {
    const std::vector<std::string> characters = Utf8::Split(word);
    if (characters.empty()) {
      Fault(place, "the word is empty");
      return;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (!database_.GetKey(characters[i])) {
        // Positions count characters from one, so an editor can find the spot. A foreign character
        // is reported at each place it occurs.
        Fault(place, "character " + std::to_string(i + 1) + " (\"" + characters[i] + "\", " +
                         CodePointName(Utf8::Decode(characters[i]).front()) +
                         ") is no letter of the alphabet");
      }
    }
    if (letter == nullptr) {
      return;
    }
    // Words are written in small letters, so a capital's level is satisfied by its small form.
    std::vector<std::string> forms = {letter->GetLocalizedText("COP")};
    if (const CopticLetter* small = database_.GetLetter(ReplaceAll(letterKey, kCapital, kSmall))) {
      forms.push_back(small->GetLocalizedText("COP"));
    }
    for (const std::string& form : forms) {
      // Searching for an empty string succeeds at position 0, so an empty form would let any word
      // pass. A byte search is enough, since a valid UTF-8 character cannot match from the middle
      // of another.
      if (!form.empty() && word.find(form) != std::string::npos) {
        return;
      }
    }
    Fault(place, "the word does not contain its level's letter \"" + forms.front() + "\"" +
                     (forms.size() > 1 ? " nor its small form \"" + forms.back() + "\"" : ""));
  }

  // Presence of the three entries, known language codes, drawable texts, and the files listed
  // by the interface languages (the COP ones are required and checked by the caller).
  void CheckTexts(const std::string& place, const LocalizedText& text) {
    // Two passes are needed: this one goes by the required languages and finds absent entries, the
    // next goes by the entries present and so also meets codes outside the three.
    for (std::string_view language : kLanguages) {
      const Local* local = text.locals.Find(language);
      if (local == nullptr) {
        Fault(Join(place, language), "missing entry");
      } else if (local->text.empty()) {
        Fault(Join(Join(place, language), "text"), "empty text");
      }
    }
    for (const auto& [language, local] : text.locals) {
      const std::string at = Join(place, language);
      if (!checker_.glyphs_.Knows(language)) {
        Fault(at, "unknown language code, or no fonts for it");
        // Without fonts no character could count as covered, so going on would bury this one fault
        // under many others.
        continue;
      }
      CheckGlyphs(Join(at, "text"), language, local.text);
      if (language != "COP") {
        CheckOptionalAsset(Join(at, "audioClip"), local.audioClip);
        CheckOptionalAsset(Join(at, "sprite"), local.sprite);
      }
    }
  }

  void CheckGlyphs(const std::string& place, const std::string& language, const std::string& text) {
    // Letter notes arrive here directly, not by way of CheckTexts, so the language has to be
    // tested again.
    if (!checker_.glyphs_.Knows(language)) {
      Fault(place, "unknown language code, or no fonts for it");
      return;
    }
    // Limits the output to one fault per distinct character in a text: a missing character used
    // five times is reported once.
    std::map<char32_t, bool> reported;
    for (char32_t character : Utf8::Decode(text)) {
      if (!checker_.glyphs_.Covers(language, character) && !reported[character]) {
        reported[character] = true;
        Fault(place, CodePointName(character) + " has no glyph in the " + language + " fonts");
      }
    }
  }

  // Only the empty path is handled here, with the caller's own message; a path that is given gets
  // the same checks as an optional one.
  void RequireAsset(const std::string& place, const std::string& path, const std::string& what) {
    if (path.empty()) {
      Fault(place, what);
      return;
    }
    CheckOptionalAsset(place, path);
  }

  void CheckOptionalAsset(const std::string& place, const std::string& path) {
    if (path.empty()) {
      return;
    }
    // The game's own rule, so that what passes here is what the game can find.
    if (auto problem = engine::AssetStore::NameProblem(path)) {
      Fault(place, *problem);
      // A path with a bad name is not looked up on disk, so it yields one fault, not two.
      return;
    }
    RequireFile(place, path, "missing file " + path);
  }

  // The one gate for file lookups. With checkAssetFiles off, empty and badly named paths are still
  // reported by the callers above.
  void RequireFile(const std::string& place, const std::string& path, const std::string& what) {
    if (!checker_.options_.checkAssetFiles) {
      return;
    }
    if (!checker_.assets_.Exists(path)) {
      Fault(place, what);
    }
  }

  // Both are borrowed, which is enough because a Run lives only inside one call of Check.
  const ContentChecker& checker_;
  const CopticDatabase& database_;
  std::vector<ContentFault> faults_;
};

// assets_ is built from options_, not from the parameter, which has been moved from by then. This
// relies on options_ being declared before assets_. The coverage is kept by reference and must
// outlive the checker.
ContentChecker::ContentChecker(std::string file, Options options, const GlyphCoverage& glyphs)
    : file_(std::move(file)),
      options_(std::move(options)),
      assets_(options_.assetRoots),
      glyphs_(glyphs) {}

std::vector<ContentChecker::ContentFault> ContentChecker::Check(
    const CopticDatabase& database) const {
  // A fresh Run for each call lets Check stay const and keeps faults of an earlier call out of the
  // result.
  return Run(*this, database).Faults();
}

}  // namespace quillora::tools

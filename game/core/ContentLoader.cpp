/*
 * Turns JSON text into a CopticDatabase and a list of faults. Load reads the bytes and hands them
 * to Parse, which checks the nesting depth, parses with a callback that watches for duplicate
 * keys, and then lets Reader walk the tree member by member. Reader and DuplicateWatch report into
 * the same vector, the one in the Result being built, so faults stand in the order they were
 * found. A text that cannot be parsed gives no database, while a shape fault inside the top-level
 * object does not stop the walk.
 */
#include "game/core/ContentLoader.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/JsonNesting.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Json = nlohmann::ordered_json;

// An empty place stands for the top level: Join("", "levels") gives "levels", and Join("levels",
// "level_03") gives "levels/level_03".
std::string Join(const std::string& place, const std::string& member) {
  return place.empty() ? member : place + "/" + member;
}

// Turns the JSON document into content records, noting every fault with its place.
class Reader {
 public:
  // Only a reference to the fault vector is kept, so the vector must outlive the reader.
  Reader(std::string file, std::vector<ContentFault>& faults)
      : file_(std::move(file)), faults_(faults) {}

  CopticDatabase ReadDatabase(const Json& root) {
    CopticDatabase database;
    for (const auto& [member, value] : root.items()) {
      if (member == "name") {
        database.name = ReadString(value, member);
      } else if (member == "letters") {
        ReadTable(value, member, database.letters, &Reader::ReadLetter);
      } else if (member == "levels") {
        ReadTable(value, member, database.levels, &Reader::ReadLevel);
      } else {
        Fault(member, "unknown member");
      }
    }
    // Missing members are looked for after the walk, so their faults follow those of the members
    // that are present.
    for (const char* required : {"name", "letters", "levels"}) {
      if (!root.contains(required)) {
        Fault(required, "missing member");
      }
    }
    return database;
  }

  // Public because DuplicateWatch and Parse report through it as well, which gives their faults
  // the same file name.
  void Fault(const std::string& place, const std::string& message) {
    faults_.push_back(ContentFault{file_, place, message});
  }

 private:
  // The member function pointer lets one loop serve both letters and levels. A faulted entry is
  // still inserted with what could be read, so a level written as a number becomes an empty
  // CopticLevel under its key.
  template <typename T>
  void ReadTable(const Json& value, const std::string& place, engine::OrderedMap<T>& table,
                 T (Reader::*readEntry)(const Json&, const std::string&)) {
    if (!Expect(value.is_object(), place, "must be an object")) {
      return;
    }
    for (const auto& [key, entry] : value.items()) {
      table.Insert(key, (this->*readEntry)(entry, Join(place, key)));
    }
  }

  CopticLetter ReadLetter(const Json& value, const std::string& place) {
    CopticLetter letter;
    // Names other than "voice" and "notes" are taken as language codes, so a letter gets no
    // unknown-member fault at this level.
    ReadLocalized(value, place, letter, {"voice"}, [&](const std::string& member, const Json& v) {
      if (member == "notes") {
        ReadNotes(v, Join(place, member), letter);
        return true;
      }
      return false;
    });
    return letter;
  }

  CopticLevel ReadLevel(const Json& value, const std::string& place) {
    CopticLevel level;
    // Returning early keeps a value of the wrong type to one fault; otherwise the three
    // missing-member faults below would be added to it.
    if (!Expect(value.is_object(), place, "must be an object")) {
      return level;
    }
    for (const auto& [member, v] : value.items()) {
      const std::string at = Join(place, member);
      if (member == "keyLetter") {
        level.keyLetter = ReadString(v, at);
      } else if (member == "copticWord") {
        ReadLocalized(v, at, level.copticWord, {"picture", "voice"}, NoExtras);
      } else if (member == "copticSentence") {
        ReadLocalized(v, at, level.copticSentence, {}, NoExtras);
      } else {
        Fault(at, "unknown member");
      }
    }
    for (const char* required : {"keyLetter", "copticWord", "copticSentence"}) {
      if (!value.contains(required)) {
        Fault(Join(place, required), "missing member");
      }
    }
    return level;
  }

  // Every member is a language code, except the `passive` ones (read by the asset generators)
  // and those `extra` takes.
  template <typename Extra>
  void ReadLocalized(const Json& value, const std::string& place, LocalizedText& text,
                     const std::set<std::string>& passive, Extra extra) {
    if (!Expect(value.is_object(), place, "must be an object")) {
      return;
    }
    for (const auto& [member, v] : value.items()) {
      const std::string at = Join(place, member);
      if (passive.count(member) != 0) {
        Expect(v.is_object(), at, "must be an object");
      } else if (!extra(member, v)) {
        text.locals.Insert(member, ReadLocal(v, at));
      }
    }
  }

  static bool NoExtras(const std::string&, const Json&) { return false; }

  // The three members are optional: one that is absent keeps its default in Local and raises no
  // fault.
  Local ReadLocal(const Json& value, const std::string& place) {
    Local local;
    if (!Expect(value.is_object(), place, "must be an object")) {
      return local;
    }
    for (const auto& [member, v] : value.items()) {
      const std::string at = Join(place, member);
      if (member == "text") {
        local.text = ReadString(v, at);
      } else if (member == "sprite") {
        local.sprite = ReadString(v, at);
      } else if (member == "audioClip") {
        local.audioClip = ReadString(v, at);
      } else {
        Fault(at, "unknown member (a language entry has text, sprite and audioClip)");
      }
    }
    return local;
  }

  void ReadNotes(const Json& value, const std::string& place, CopticLetter& letter) {
    if (!Expect(value.is_object(), place, "must be an object")) {
      return;
    }
    for (const auto& [language, list] : value.items()) {
      const std::string at = Join(place, language);
      if (!Expect(list.is_array(), at, "must be an array of texts")) {
        // Skips this language only; the remaining ones are still read.
        continue;
      }
      std::vector<std::string> notes;
      for (std::size_t i = 0; i < list.size(); ++i) {
        // The index ends the place, so a bad second note under "letters/a/notes/en" is reported at
        // "letters/a/notes/en/1". It still takes its slot, as an empty text.
        notes.push_back(ReadString(list[i], Join(at, std::to_string(i))));
      }
      letter.notes.Insert(language, std::move(notes));
    }
  }

  std::string ReadString(const Json& value, const std::string& place) {
    // The type is checked first because get<std::string>() throws on a value that is not a string.
    return Expect(value.is_string(), place, "must be a text") ? value.get<std::string>() : "";
  }

  bool Expect(bool condition, const std::string& place, const std::string& message) {
    if (!condition) {
      Fault(place, message);
    }
    return condition;
  }

  std::string file_;
  std::vector<ContentFault>& faults_;
};

// The parser keeps the last of two members with the same name; a duplicated key would lose an
// entry without a word, so the keys are watched while parsing.
class DuplicateWatch {
 public:
  explicit DuplicateWatch(Reader& reader) : reader_(reader) {}

  // One frame is open for each object or array being parsed, so a key repeats only within its own
  // object: in {"a":{"x":1},"b":{"x":2}} the second x meets a new frame. Returning true tells the
  // parser to keep the value.
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      frames_.push_back(Frame{});
    } else if ((event == Event::object_end || event == Event::array_end) && !frames_.empty()) {
      frames_.pop_back();
    } else if (event == Event::key && !frames_.empty()) {
      Frame& frame = frames_.back();
      // The key stays set until the next one in the same object, so Place can still name the
      // member when the parser throws in the middle of its value.
      frame.key = parsed.get<std::string>();
      if (!frame.seen.insert(frame.key).second) {
        reader_.Fault(Place(), "duplicate member: an earlier one with this name is lost");
      }
    }
    return true;
  }

  // The members open at the point reached, joined like every other place.
  std::string Place() const {
    std::string place;
    for (const Frame& frame : frames_) {
      place = Join(place, frame.key);
    }
    return place;
  }

 private:
  struct Frame {
    std::set<std::string> seen;
    std::string key;
  };

  Reader& reader_;
  std::vector<Frame> frames_;
};

}  // namespace

ContentLoader::Result ContentLoader::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // A failed open comes back as a fault without a database, so callers handle it like bad
    // content.
    return Result{std::nullopt, {ContentFault{path.string(), "(file)", "cannot open the file"}}};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path.string());
}

ContentLoader::Result ContentLoader::Parse(std::string_view text, const std::string& fileName) {
  Result result;
  Reader reader(fileName, result.faults);
  // Runs on the raw text, so a document that is too deep never reaches the parser.
  if (auto at = engine::FindJsonTooDeep(text)) {
    reader.Fault(*at,
                 "nested more than " + std::to_string(engine::kMaxJsonNesting) + " levels deep");
    return result;
  }
  DuplicateWatch watch(reader);
  Json root;
  try {
    // The parser takes its callback by value. Without std::ref a copy would collect the frames,
    // and the watch asked for its place below would have none.
    root = Json::parse(text.begin(), text.end(), std::ref(watch));
  } catch (const Json::parse_error& error) {
    // Json::parse_error derives from Json::exception, so its handler has to stand first.
    reader.Fault(engine::LineAndColumn(text, error.byte), error.what());
    return result;
  } catch (const Json::exception& error) {
    // A number too large for a double: the library gives no byte, but the watch knows the member.
    reader.Fault(watch.Place(), error.what());
    return result;
  }
  if (!root.is_object()) {
    reader.Fault("(top level)", "must be an object");
    return result;
  }
  // Set even when the watch has already noted duplicates, so ok() can be false while a database is
  // present.
  result.database = reader.ReadDatabase(root);
  return result;
}

}  // namespace com::Orblin::Verdanta::Core

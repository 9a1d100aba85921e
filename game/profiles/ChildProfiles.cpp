/*
 * Keeps the list of child profiles in the settings store and works out which store keys belong to
 * which child. Load runs once, from the constructor, and fills children_, current_ and nextId_
 * from the JSON list; when there is no list, or it cannot be read in full, children are recovered
 * from the progress keys in the store. Add, Choose and Remove change that state and pass through
 * SetCurrent, which saves first and raises OnChildChanged afterwards. While current_ is 0 the game
 * plays on the keys of nextId_, so both fields decide where progress goes.
 */
#include "game/profiles/ChildProfiles.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/profiles/StoredDocument.h"

namespace com::Orblin::Verdanta::Core {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kChildPrefix = "child";

void Note(std::string& problems, const std::string& problem) {
  if (!problems.empty()) problems += "; ";
  problems += problem;
}

// The upper bound matters because the callers read the value with get<int>(), and a larger JSON
// number would not fit.
bool IsPositiveInt(const Json& value) {
  return value.is_number_integer() && value > 0 && value <= std::numeric_limits<int>::max();
}

// The id in a key "child<id>.<rest>", or 0.
int ChildIdOfKey(std::string_view key) {
  // "child3.WheelSaveID" gives 3. The list's own keys "children" and "children.version" share the
  // prefix too, but no digits follow it, so they give 0.
  if (!key.starts_with(kChildPrefix)) return 0;
  key.remove_prefix(kChildPrefix.size());
  int id = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
  const bool prefixed =
      error == std::errc() && end != key.data() && end < key.data() + key.size() && *end == '.';
  // Id 1 is refused because the first child's keys carry no prefix, so KeyFor never writes
  // "child1.".
  return prefixed && id > 1 ? id : 0;
}

}  // namespace

ChildProfiles& ChildProfiles::Of(engine::World& world) {
  if (ChildProfiles* found = world.FindService<ChildProfiles>()) return *found;
  auto made = std::make_shared<ChildProfiles>(world.Service<engine::SettingsStore>());
  // The reference is taken before the pointer is moved into the world, since `made` is empty after
  // the move.
  ChildProfiles& profiles = *made;
  world.SetService(std::move(made));
  return profiles;
}

ChildProfiles::ChildProfiles(engine::SettingsStore& store) : store_(store) {
  Load();
}

// KeyFor(1, "WheelSaveID") is "WheelSaveID" and KeyFor(3, "WheelSaveID") is "child3.WheelSaveID".
std::string ChildProfiles::KeyFor(int childId, std::string_view key) {
  if (childId == 1) return std::string(key);
  return std::string(kChildPrefix) + std::to_string(childId) + "." + std::string(key);
}

// The pointer leads into children_, so adding, removing or sorting children can invalidate it;
// look the child up again after a change.
const ChildProfile* ChildProfiles::Find(int id) const {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [id](const ChildProfile& child) { return child.id == id; });
  return it == children_.end() ? nullptr : &*it;
}

// --- Reading -----------------------------------------------------------------------------------

void ChildProfiles::Load() {
  if (!store_.HasKey(kListKey)) {
    // A store from before children were listed: whoever played is the first child.
    AddChildrenFoundInStore(false);
    if (!children_.empty()) {
      engine::Log::Info("ChildProfiles: the progress in '" + store_.file().string() +
                        "' is kept as the first child's");
      // Nothing is written yet: the list key first appears with the next change, and until then
      // each load finds the children again from their keys.
      return;
    }
    // A fresh install: listed at once, so that what is played before the first child is added
    // is never taken for a child of an older game.
    Save();
    return;
  }
  // Asked before anything is written, since an unknown version makes the store read-only. The text
  // is still parsed in that case, so the children can play, but neither the backup nor the
  // recovered list is written.
  const bool writable = StoredDocument::VersionKnown(store_, kListKey, kVersion, "children list");
  const std::string text = store_.GetString(kListKey);
  try {
    Parse(text);
    return;
  } catch (const std::exception& error) {
    std::string kept;
    if (writable) {
      const std::string backup = StoredDocument::FreeBackupKey(store_, kListKey);
      // The unreadable text has to be copied before the Save below replaces it under the same key.
      store_.SetString(backup, text);
      kept = "kept it under \"" + backup + "\", ";
    }
    engine::Log::Error("Settings store '" + store_.file().string() + "': the children list \"" +
                       std::string(kListKey) + "\" cannot be read (" + error.what() + "); " + kept +
                       "and every child whose progress is in the store is listed again");
  }
  // Parse may have kept some entries before it threw; those stay with their names and pictures,
  // and only ids not yet listed are added.
  AddChildrenFoundInStore(true);
  if (writable) Save();
}

// Keeps every entry that can be read; throws when the text is no list at all, or with every
// entry that had to be left out.
void ChildProfiles::Parse(const std::string& text) {
  const Json document = Json::parse(text);
  // The tests run in this order because reading an absent key of a const JSON object is undefined,
  // so contains has to come before the [] access.
  if (!document.is_object() || !document.contains("children") || !document["children"].is_array())
    throw std::runtime_error("no \"children\" array");
  std::string problems;
  const Json& list = document["children"];
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const std::string place = "children[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("id") || !IsPositiveInt(entry["id"])) {
      Note(problems, place + " has no positive whole \"id\"");
      continue;
    }
    ChildProfile child{entry["id"].get<int>(), entry.value("name", ""), entry.value("picture", "")};
    if (Find(child.id)) {
      Note(problems, place + " repeats the id " + std::to_string(child.id));
      continue;
    }
    // Entries with ids 1 and 3 leave nextId_ at 4.
    nextId_ = std::max(nextId_, child.id + 1);
    children_.push_back(std::move(child));
  }
  // The stored value can be higher than the listed ids suggest: after child 3 of three is removed
  // it is still 4, so that id is not handed out again. Taking the larger one also covers a stored
  // value that is too low.
  if (document.contains("nextId") && IsPositiveInt(document["nextId"]))
    nextId_ = std::max(nextId_, document["nextId"].get<int>());
  if (document.contains("current") && IsPositiveInt(document["current"]))
    current_ = document["current"].get<int>();
  if (!Find(current_)) current_ = children_.empty() ? 0 : children_.front().id;
  // Thrown last, once the readable entries are in place and current_ names one of them or is 0, so
  // that Load can build on the result.
  if (!problems.empty()) throw std::runtime_error(problems);
}

bool ChildProfiles::HasKeysOf(int childId) const {
  return !KeysOf(childId).empty();
}

std::vector<std::string> ChildProfiles::KeysOf(int childId) const {
  // The dot at the end of the prefix keeps children apart: "child3." does not match
  // "child30.WheelSaveID".
  if (childId != 1) return store_.KeysStartingWith(KeyFor(childId, ""));
  std::vector<std::string> keys;
  // The first child's keys share no prefix, so each known key is looked up by itself and then with
  // a dot, as in "achievements" and "achievements.version". A new per-child key has to join
  // kChildKeys, or Remove leaves it behind for this child.
  for (std::string_view key : kChildKeys) {
    if (store_.HasKey(key)) keys.emplace_back(key);
    for (std::string& owned : store_.KeysStartingWith(std::string(key) + "."))
      keys.push_back(std::move(owned));
  }
  return keys;
}

void ChildProfiles::AddChildrenFoundInStore(bool logEach) {
  // Many keys lead to the same child; the set keeps each id once.
  std::set<int> found;
  if (HasKeysOf(1)) found.insert(1);
  for (const std::string& key : store_.KeysStartingWith(kChildPrefix)) {
    if (const int id = ChildIdOfKey(key)) found.insert(id);
  }
  for (int id : found) {
    if (Find(id)) continue;
    if (logEach)
      engine::Log::Error("ChildProfiles: child " + std::to_string(id) +
                         " is listed again from their progress, without a name or picture");
    children_.push_back({id, "", ""});
    nextId_ = std::max(nextId_, id + 1);
  }
  // Recovered children were appended behind those read from the list; sorting makes the lowest id
  // the first child, which is the fallback below.
  std::sort(children_.begin(), children_.end(),
            [](const ChildProfile& a, const ChildProfile& b) { return a.id < b.id; });
  if (!Find(current_)) current_ = children_.empty() ? 0 : children_.front().id;
}

// --- Changes -----------------------------------------------------------------------------------

void ChildProfiles::Save() {
  Json list = Json::array();
  for (const ChildProfile& child : children_)
    list.push_back({{"id", child.id}, {"name", child.name}, {"picture", child.picture}});
  const Json document = {{"children", list}, {"current", current_}, {"nextId", nextId_}};
  // The replace handler swaps invalid UTF-8 in a name for a replacement character, where the
  // default handler would throw and stop the save.
  store_.SetString(kListKey, document.dump(-1, ' ', false, Json::error_handler_t::replace));
  store_.SetInt(StoredDocument::VersionKey(kListKey), kVersion);
  store_.Save();
}

void ChildProfiles::SetCurrent(int id) {
  // Compares playingId() and not current_, since the former decides the keys in use. For the very
  // first child Add has already moved nextId_ to 2, so this is 2, the new value is 1 and the event
  // is raised.
  const int playing = playingId();
  current_ = id;
  Save();
  if (playingId() != playing) OnChildChanged.Invoke();
}

const ChildProfile* ChildProfiles::Add(std::string name, std::string picture) {
  if (full()) {
    engine::Log::Info("ChildProfiles: " + std::to_string(kMaxChildren) +
                      " children are kept already; no other is added");
    return nullptr;
  }
  const int id = nextId_++;
  children_.push_back({id, std::move(name), std::move(picture)});
  SetCurrent(id);
  // Looked up afresh because listeners of OnChildChanged have run since the child was appended.
  return Find(id);
}

bool ChildProfiles::Choose(int id) {
  if (!Find(id)) return false;
  // Choosing the child who already plays succeeds without a save or an event.
  if (id != current_) SetCurrent(id);
  return true;
}

bool ChildProfiles::Remove(int id) {
  if (!Find(id)) return false;
  // KeysOf returns its own vector, so deleting keys does not disturb the loop.
  for (const std::string& key : KeysOf(id)) store_.DeleteKey(key);
  std::erase_if(children_, [id](const ChildProfile& child) { return child.id == id; });
  // Removing a child who is not playing keeps current_ and so only saves. Removing the last one
  // sets it to 0, and play goes on under the keys of nextId_.
  SetCurrent(current_ != id ? current_ : children_.empty() ? 0 : children_.front().id);
  return true;
}

}  // namespace com::Orblin::Verdanta::Core

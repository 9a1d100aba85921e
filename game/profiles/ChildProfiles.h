#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "game/profiles/ChildProfile.h"

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The children who play on this device (up to four) and the one playing now.
//
// Each child has their own progress, wheel count, bonus stars, avatar and achievements,
// under keys of their own (KeyFor): the first child's are the keys the game has always used, so
// a store from before children were kept is that child's with nothing moved; a later child's
// keys carry the prefix "child<id>.".
//
// The list is one JSON document under "children", its version under "children.version", saved
// at every change: {"children":[{"id":1,"name":"","picture":"pictures/word_lion.png"}],
// "current":1,"nextId":2}.
// A world has one, made from its settings store when first asked for.
class ChildProfiles {
 public:
  static constexpr int kMaxChildren = 4;
  static constexpr int kVersion = 1;
  static constexpr std::string_view kListKey = "children";
  static constexpr std::string_view kAchievementsKey = "achievements";
  // The keys every child has their own of; each also owns the keys that extend it after a dot
  // (its version, its backups).
  static constexpr std::array<std::string_view, 5> kChildKeys = {
      "COPTICDATABASE", "bonusStarsSAveId", "WheelSaveID", "PLAYERPREFS_AvatarState",
      kAchievementsKey};

  // Raised after the child playing has changed: chosen, added or removed.
  static inline engine::Event<> OnChildChanged{"ChildProfiles.OnChildChanged"};

  static ChildProfiles& Of(engine::World& world);

  explicit ChildProfiles(engine::SettingsStore& store);

  const std::vector<ChildProfile>& children() const { return children_; }
  const ChildProfile* Find(int id) const;
  // Null before the first child is added.
  const ChildProfile* current() const { return Find(current_); }
  // Whose keys the game plays on: the current child's or, before there is one, those of the
  // child to be added next, who so keeps what was played until then.
  int playingId() const { return current_ != 0 ? current_ : nextId_; }
  std::string KeyFor(std::string_view key) const { return KeyFor(playingId(), key); }
  static std::string KeyFor(int childId, std::string_view key);

  bool full() const { return children_.size() >= kMaxChildren; }
  // Adds a child and makes them the one playing; null when the list is full.
  const ChildProfile* Add(std::string name, std::string picture);
  // Makes `id` the child playing; false when there is no such child.
  bool Choose(int id);
  // Deletes the child and every key of theirs; the first child left plays on. False when there
  // is no such child.
  bool Remove(int id);

 private:
  void Load();
  void Parse(const std::string& text);
  void AddChildrenFoundInStore(bool logEach);
  bool HasKeysOf(int childId) const;
  std::vector<std::string> KeysOf(int childId) const;
  void Save();
  void SetCurrent(int id);

  engine::SettingsStore& store_;
  std::vector<ChildProfile> children_;
  int current_ = 0;
  int nextId_ = 1;
};

}  // namespace com::Orblin::Verdanta::Core

#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that walks its entries in insertion order. Entries live in a deque, so a record keeps
// its address for as long as the map lives, whatever is added after it.
template <typename T>
class OrderedMap {
 public:
  struct Entry {
    std::string key;
    T value;
  };

  // Adds the entry at the end; a key that is already present keeps its place and gets the value.
  T& Insert(std::string key, T value) {
    if (T* existing = Find(key)) {
      *existing = std::move(value);
      return *existing;
    }
    index_.emplace(key, entries_.size());
    entries_.push_back(Entry{std::move(key), std::move(value)});
    return entries_.back().value;
  }

  T* Find(std::string_view key) {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].value;
  }
  const T* Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].value;
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  void clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& at(std::size_t position) const { return entries_.at(position); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine

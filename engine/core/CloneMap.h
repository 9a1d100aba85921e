#pragma once

#include <unordered_map>

namespace engine {

class Component;
class Object;

// Original → copy, for the objects and components of one instantiation; references to anything
// outside the copied tree stay as they are.
class CloneMap {
 public:
  Object* Map(Object* original) const { return Find(objects_, original); }
  Component* Map(Component* original) const { return Find(components_, original); }

  void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[&original] = &copy; }
  const std::unordered_map<const Component*, Component*>& components() const { return components_; }

 private:
  template <class T>
  static T* Find(const std::unordered_map<const T*, T*>& map, T* original) {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }

  std::unordered_map<const Object*, Object*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine

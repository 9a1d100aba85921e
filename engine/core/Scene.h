#pragma once

#include <string>
#include <vector>

namespace engine {

class Object;

// A loaded scene: a named group of root objects that load and unload together.
class Scene {
 public:
  Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

  int handle() const { return handle_; }
  const std::string& name() const { return name_; }
  // Index of its file in the scene list, or -1 for scenes made in code.
  int buildIndex() const { return buildIndex_; }
  void SetBuildIndex(int index) { buildIndex_ = index; }
  bool isLoaded() const { return loaded_; }
  const std::vector<Object*>& rootObjects() const { return roots_; }

 private:
  friend class World;
  int handle_;
  std::string name_;
  int buildIndex_ = -1;
  bool loaded_ = true;
  std::vector<Object*> roots_;
};

}  // namespace engine

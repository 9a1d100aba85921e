#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class World;

// Steps every enabled Animator in the frame's Animation phase and loads animator controllers
// by name (once each) from the animation folders, searched in order.
class AnimatorSystem {
 public:
  // Returns the world's animator system (made on first use) with `folders` added to it.
  static AnimatorSystem& Install(World& world, std::vector<std::filesystem::path> folders = {});
  AnimatorSystem(World& world, std::vector<std::filesystem::path> folders);

  // Null (logged once) when no folder has NAME.json or it cannot be read.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);

  void Add(Animator& animator);
  void Step();

 private:
  World& world_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine

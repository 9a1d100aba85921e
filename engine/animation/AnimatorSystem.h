#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class World;

// Steps every enabled Animator in the frame's Animation phase and loads animator controllers
// by name (once each), the asset `animations/NAME.json`.
class AnimatorSystem {
 public:
  // Returns the world's animator system, made on first use.
  static AnimatorSystem& Install(World& world);
  explicit AnimatorSystem(World& world) : world_(world) {}

  // Null (logged once, naming `asker`) when there is no such asset or it is no controller.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name,
                                                       std::string_view asker);

  void Add(Animator& animator);
  void Step();

 private:
  World& world_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine

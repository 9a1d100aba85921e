#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Palette.h"
#include "Vec2.h"

namespace assetgen {

// A model file that cannot be used; the message names the file and the part.
class ToyModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One part of a toy model: a shape in a colour, a joint that only holds parts, or both. Its
// position is where its origin sits in its parent, and its children turn with it about that
// origin, so a limb is a joint at the shoulder holding a sleeve and a hand below it.
struct ToyPart {
  std::string name;
  std::string path;   // from the model's root, "Body/LeftArm": what animation clips address
  std::string shape;  // "box", "sphere", "cylinder", "capsule", "cone", "extrusion"; "" for none
  std::array<double, 3> size{};  // the box a solid fills about the part's origin
  Contour outline;               // an extrusion's, in the part's x-y plane, already smoothed
  double depth = 0;              // an extrusion's thickness along z, centred on the origin
  Rgba color;
  std::array<double, 3> position{};
  std::array<double, 3> rotation{};  // Euler degrees, as scene files give them
  std::vector<ToyPart> parts;
};

// A toy model as `assets/models/NAME.json` describes it (docs/game/toy-models.md), checked
// through: every mistake is a ToyModelError naming the file and the part, never a guess.
struct ToyModel {
  std::string name;      // "Toy" + the file's name: the prefab's and its root object's
  std::string animator;  // the animator controller the root plays, or ""
  std::vector<ToyPart> parts;

  static ToyModel Load(const std::filesystem::path& file);
  // `label` names the source in messages; `name` is the model's.
  static ToyModel Parse(std::string_view text, const std::string& label, std::string name);

  // Every part, parents before their children.
  std::vector<const ToyPart*> AllParts() const;
};

}  // namespace assetgen

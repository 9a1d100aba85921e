/*
 * Turns a checked ToyModel into the prefab's JSON text and, for an extruded part, into a mesh.
 * Text walks the part tree with a Writer that numbers the objects as it goes, while Extrusion is
 * called separately for each extruded part. The two meet only in MeshName: the prefab refers to an
 * extrusion by the very name its mesh is built with.
 */
#include "ToyPrefab.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "Extruder.h"

namespace assetgen {
namespace {

using OrderedJson = nlohmann::ordered_json;

// The shortest text that reads back as the same number.
std::string Number(double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion always fits.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Exactly "#", six digits and the closing zero; alpha is left out. Coral becomes "#FF7F6B".
std::string Hex(Rgba color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", color.r, color.g, color.b);
  return text;
}

OrderedJson Triple(const std::array<double, 3>& value) {
  return OrderedJson::array({value[0], value[1], value[2]});
}

class Writer {
 public:
  explicit Writer(const ToyModel& model) : model_(model) {}

  OrderedJson Object(const ToyPart& part) {
    // The id is taken before the children are written, so ids run parents first: root 1, Body 2,
    // its LeftArm 3, then Body's next sibling 4. Inserting a part shifts the ids after it.
    OrderedJson object = {{"id", nextId_++}, {"name", part.name}};
    OrderedJson transform = OrderedJson::object();
    // A position or rotation of all zeros is left out, and so is the transform when both are.
    if (part.position != std::array<double, 3>{}) transform["position"] = Triple(part.position);
    if (part.rotation != std::array<double, 3>{}) transform["rotation"] = Triple(part.rotation);
    if (!transform.empty()) object["transform"] = transform;
    if (!part.shape.empty()) {
      object["components"] = OrderedJson::array(
          {{{"type", "MeshFilter"}, {"fields", {{"mesh", Mesh(part)}}}},
           {{"type", "MeshRenderer"},
            {"fields", {{"material", {{"shader", "lit"}, {"color", Hex(part.color)}}}}}}});
    }
    if (!part.parts.empty()) object["children"] = Children(part.parts);
    return object;
  }

  OrderedJson Children(const std::vector<ToyPart>& parts) {
    OrderedJson children = OrderedJson::array();
    for (const ToyPart& part : parts) children.push_back(Object(part));
    return children;
  }

  OrderedJson Root() {
    OrderedJson root = {{"id", nextId_++}, {"name", model_.name}};
    if (!model_.animator.empty()) {
      root["components"] = OrderedJson::array(
          {{{"type", "Animator"}, {"fields", {{"controller", model_.animator}}}}});
    }
    root["children"] = Children(model_.parts);
    return root;
  }

 private:
  // A solid is described in place, for example "capsule 0.5 1 0.5"; an extrusion is referred to by
  // its mesh name.
  std::string Mesh(const ToyPart& part) const {
    if (part.shape == "extrusion") return ToyPrefab::MeshName(model_, part);
    return part.shape + " " + Number(part.size[0]) + " " + Number(part.size[1]) + " " +
           Number(part.size[2]);
  }

  const ToyModel& model_;
  int nextId_ = 1;
};

}  // namespace

std::string ToyPrefab::Text(const ToyModel& model) {
  // A new Writer for each call starts the ids at 1 again, and ordered JSON keeps the fields as
  // inserted, so the same model gives the same text.
  const OrderedJson prefab = {{"objects", OrderedJson::array({Writer(model).Root()})}};
  return prefab.dump(1) + "\n";
}

std::string ToyPrefab::MeshName(const ToyModel& model, const ToyPart& part) {
  return model.name + "_" + part.name;
}

// Only for extruded parts: the first outline point is read without a check, and other parts have
// an empty outline.
QMesh ToyPrefab::Extrusion(const ToyModel& model, const ToyPart& part) {
  double minX = part.outline[0].x, maxX = minX, minY = part.outline[0].y, maxY = minY;
  for (Vec2 p : part.outline) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // The lower limit keeps the division below from being by zero. With x from -1 to 3 the width is
  // 4, and a point at x = 0 gets the texture coordinate 0.25.
  const double width = std::max(maxX - minX, 1e-9), height = std::max(maxY - minY, 1e-9);
  return Extruder::Build(MeshName(model, part), {part.outline}, part.depth, [&](Vec2 p) {
    return Vec2{(p.x - minX) / width, (p.y - minY) / height};
  });
}

}  // namespace assetgen

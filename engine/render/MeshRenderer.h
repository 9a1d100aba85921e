#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Mat4.h"
#include "engine/render/DrawCall.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderable.h"
#include "engine/render/SceneLighting.h"

namespace engine {

class Mesh;
class Transform;

// Draws its object's MeshFilter mesh with a material. Lit materials are shaded per vertex by
// the scene's key and ambient light, which suits the flat low-poly look and keeps one vertex
// layout for every draw. Opaque materials draw near to far with depth; transparent ones by
// sorting layer, order, then far to near. A material with the float kBendSideways bends the
// world away from each camera: every vertex moves along the camera's right by that amount times
// the square of its depth, so a straight road seen down its length curves off to one side.
class MeshRenderer : public Component, public Renderable {
 public:
  static constexpr const char* kBendSideways = "_BendAmountX";

  MaterialAsset materialAsset;
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  // The material shared with every renderer that holds it; a lit white one when none was set.
  const std::shared_ptr<Material>& sharedMaterial();
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: the shared one is copied on first access, so changes to it
  // show on this object alone.
  Material& material();

  void Collect(RenderQueue& queue) override;

 private:
  // What the world-space, shaded vertices were last built from: while it holds, a frame reuses
  // them (most meshes stand still, and shading them is the costly part of a frame).
  struct BuiltFrom {
    const Transform* transform = nullptr;
    uint64_t transformVersion = 0;
    std::shared_ptr<const Mesh> mesh;
    uint64_t meshVersion = 0;
    size_t vertexCount = 0;
    Color color;
    ShaderKind shader = ShaderKind::Lit;
    Vec2 uvOffset;
    Vec2 uvScale;
    SceneLighting lighting;
    bool operator==(const BuiltFrom&) const = default;
  };

  void BuildVertices(const Mesh& mesh, const Material& material);
  bool OnlyMoved(const BuiltFrom& inputs, const Mat4& toWorld) const;
  void PlaceVertices(const Mesh& mesh, const Mat4& toWorld);
  // The built vertices bent for the camera that draws them.
  std::span<const Vertex> Bent(const RenderQueue& queue, float amount);

  // Which renderer made the instance: a copied renderer makes its own instead of sharing it.
  const MeshRenderer* instanceOwner_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<Vertex> bentVertices_;
  std::optional<BuiltFrom> builtFrom_;
  Mat4 builtToWorld_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawCall.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderable.h"

namespace engine {

class Mesh;

// Draws its object's MeshFilter mesh with a material. Lit materials are shaded per vertex by
// the scene's key and ambient light, which suits the flat low-poly look and keeps one vertex
// layout for every draw. Opaque materials draw near to far with depth; transparent ones by
// sorting layer, order, then far to near.
class MeshRenderer : public Component, public Renderable {
 public:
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
  void BuildVertices(const Mesh& mesh, const Material& material);

  // Which renderer made the instance: a copied renderer makes its own instead of sharing it.
  const MeshRenderer* instanceOwner_ = nullptr;
  std::vector<Vertex> vertices_;
};

}  // namespace engine

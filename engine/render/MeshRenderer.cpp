/*
 * Turns a mesh and its material into world-space, shaded vertices and queues them for drawing.
 * Collect compares the current inputs with those of the last build and then reuses the vertices,
 * moves them or rebuilds them. The sideways bend depends on the camera, so it is applied
 * afterwards to a separate copy and never enters the cached vertices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Normals go through the inverse transpose, so non-uniform scale keeps them perpendicular.
Vec3 TransformNormal(const Mat4& inverse, const Vec3& n) {
  // Swapping row and column in the lookups applies the transpose without building it. With x
  // scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
  return Vec3{inverse(0, 0) * n.x + inverse(1, 0) * n.y + inverse(2, 0) * n.z,
              inverse(0, 1) * n.x + inverse(1, 1) * n.y + inverse(2, 1) * n.z,
              inverse(0, 2) * n.x + inverse(1, 2) * n.y + inverse(2, 2) * n.z}
      .Normalized();
}

}  // namespace

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() {
  if (!materialAsset.material) {
    materialAsset.material = std::make_shared<Material>(ShaderKind::Lit);
    // The new default is not a copy made by material(), so the first call there still makes one.
    instanceOwner_ = nullptr;
  }
  return materialAsset.Resolve(*this);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  materialAsset.material = std::move(material);
  materialAsset.texture = SpriteAsset();
  instanceOwner_ = nullptr;
}

Material& MeshRenderer::material() {
  // Comparing with this, rather than testing a flag, catches a copied renderer: it carries the
  // original's address, which doesn't match its own.
  if (instanceOwner_ != this) {
    materialAsset.material = std::make_shared<Material>(*sharedMaterial());
    instanceOwner_ = this;
  }
  return *materialAsset.material;
}

void MeshRenderer::Collect(RenderQueue& queue) {
  auto* filter = GetComponent<MeshFilter>();
  const std::shared_ptr<Mesh> mesh = filter ? filter->GetMesh() : nullptr;
  if (!mesh || mesh->indices.empty()) return;
  const Material& surface = *sharedMaterial();
  if (surface.color.a <= 0.0f) return;
  // Everything the cached vertices depend on belongs here, or a change to it would not show. The
  // texture is left out because it only enters the draw state.
  BuiltFrom inputs{&transform(),
                   transform().version(),
                   mesh,
                   mesh->version(),
                   mesh->positions.size(),
                   surface.color,
                   surface.shader,
                   surface.mainTextureOffset,
                   surface.mainTextureScale,
                   SceneLighting::Of(world())};
  if (builtFrom_ != inputs) {
    // Leaves builtFrom_ untouched, so an invalid mesh is checked again on the next call and is
    // drawn once it is repaired.
    if (!mesh->IsValid()) return;
    const Mat4& toWorld = transform().localToWorldMatrix();
    if (OnlyMoved(inputs, toWorld)) {
      PlaceVertices(*mesh, toWorld);
    } else {
      BuildVertices(*mesh, surface);
    }
    builtFrom_ = std::move(inputs);
    builtToWorld_ = toWorld;
  }
  RenderSortKey key;
  DrawState state{surface.mainTexture, BlendMode::Opaque, true, true};
  if (surface.drawsTransparent()) {
    key.layer = queue.sortingLayers().IndexOf(sortingLayer);
    key.order = orderInLayer;
    state.blend = BlendMode::Alpha;
    // A blended surface that wrote depth could hide others drawn after it.
    state.depthWrite = false;
  } else {
    key.queue = RenderSortKey::kOpaqueQueue;
  }
  key.distance = queue.DistanceTo(transform().position());
  const float bend = surface.GetFloat(kBendSideways).value_or(0.0f);
  queue.Add(key, state, bend != 0.0f ? Bent(queue, bend) : std::span<const Vertex>(vertices_),
            mesh->indices);
}

std::span<const Vertex> MeshRenderer::Bent(const RenderQueue& queue, float amount) {
  const Transform& eye = queue.camera().transform();
  const Vec3 from = eye.position();
  const Vec3 ahead = eye.forward();
  const Vec3 side = eye.right() * amount;
  bentVertices_ = vertices_;
  for (Vertex& vertex : bentVertices_) {
    const float depth = Vec3::Dot(vertex.position - from, ahead);
    // Growing with the square keeps the near part almost straight: an amount of 0.001 shifts a
    // vertex 0.4 units at depth 20 but 1.6 at depth 40. Vertices behind the camera stay put.
    if (depth > 0.0f) vertex.position += side * (depth * depth);
  }
  return bentVertices_;
}

// Shading depends on the turn and the scale alone, so a mesh that has only moved (a scrolling
// road, say) keeps its colours and needs new positions only.
bool MeshRenderer::OnlyMoved(const BuiltFrom& inputs, const Mat4& toWorld) const {
  if (!builtFrom_) return false;
  BuiltFrom moved = inputs;
  // Taking over the old version makes the comparison ignore the transform's change, so any other
  // difference still forces a full build.
  moved.transformVersion = builtFrom_->transformVersion;
  if (moved != *builtFrom_) return false;
  // The first three columns hold rotation and scale; the translation in the fourth is free to
  // differ.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      if (toWorld(row, column) != builtToWorld_(row, column)) return false;
  return true;
}

void MeshRenderer::PlaceVertices(const Mesh& mesh, const Mat4& toWorld) {
  // Needs vertices_ to have the mesh's length already, which the equal vertexCount in OnlyMoved
  // ensures.
  for (size_t i = 0; i < mesh.positions.size(); ++i)
    vertices_[i].position = toWorld.MultiplyPoint3x4(mesh.positions[i]);
}

void MeshRenderer::BuildVertices(const Mesh& mesh, const Material& surface) {
  const Mat4& toWorld = transform().localToWorldMatrix();
  const Mat4 inverse = toWorld.Inverse();
  const bool lit = surface.shader == ShaderKind::Lit && !mesh.normals.empty();
  const SceneLighting& lighting = SceneLighting::Of(world());
  vertices_.resize(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    Color color = mesh.colors.empty() ? surface.color : surface.color * mesh.colors[i];
    if (lit) color = lighting.Shade(color, TransformNormal(inverse, mesh.normals[i]));
    vertices_[i] = {toWorld.MultiplyPoint3x4(mesh.positions[i]),
                    mesh.uvs.empty() ? Vec2{} : surface.MapUv(mesh.uvs[i]), color.ToColor32()};
  }
}

}  // namespace engine

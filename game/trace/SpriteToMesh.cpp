/*
 * Copies a sprite's tight outline into a new mesh, turning each vertex on the way; the short
 * overload passes a rotation that changes nothing.
 */
#include "game/trace/SpriteToMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

std::shared_ptr<engine::Mesh> SpriteToMesh::ConvertSpriteToMesh(
    const engine::Sprite& sprite) const {
  return ConvertSpriteToMesh(sprite, engine::Quat::Identity(), engine::Vec3::Zero());
}

std::shared_ptr<engine::Mesh> SpriteToMesh::ConvertSpriteToMesh(const engine::Sprite& sprite,
                                                                const engine::Quat& rotation,
                                                                const engine::Vec3& center) const {
  const engine::SpriteGeometry outline = engine::SpriteGeometry::Tight(sprite);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = sprite.name();
  mesh->positions.reserve(outline.vertices.size());
  // Each vertex is moved to the centre, turned and moved back. With Euler(90, 0, 180) about the
  // origin, (1, 2, 0) becomes (-1, 0, -2). Keeping the outline's order lets the coordinates and
  // indices below fit unchanged.
  for (const engine::Vec2& vertex : outline.vertices)
    mesh->positions.push_back(rotation * (engine::Vec3{vertex.x, vertex.y, 0} - center) + center);
  mesh->uvs = outline.uv;
  mesh->indices.assign(outline.triangles.begin(), outline.triangles.end());
  return mesh;
}

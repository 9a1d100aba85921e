#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Renderable.h"

namespace engine {

// A ribbon through points, facing the camera, its width and colour going from the start values
// at the first point to the end values at the last. Points are world positions, or in the
// object's space when `useWorldSpace` is off.
class LineRenderer : public Component, public Renderable {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin; dropped ones are gone.
  void SetPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
  // Outside 0..count-1: SetPosition does nothing, GetPosition gives the origin.
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }

  void Collect(RenderQueue& queue) override;

 private:
  std::vector<Vec3> world_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine

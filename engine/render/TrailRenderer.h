#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Renderable.h"

namespace engine {

// A ribbon left behind by its moving object: while emitting, a point is added each frame the
// object has moved `minVertexDistance` from the last one, and each point fades out `time`
// seconds (game time) after it was left. Start values are at the object, end values at the
// oldest point.
class TrailRenderer : public Component, public Renderable {
 public:
  float time = 1.0f;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  std::string sortingLayer = "Default";
  int orderInLayer = 0;

  // The points left so far, oldest first.
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 GetPosition(int index) const;
  // Forgets every point (a teleport should not leave a streak).
  void Clear() { points_.clear(); }

  void OnLateUpdate() override;
  void Collect(RenderQueue& queue) override;

 private:
  struct Point {
    Vec3 position;
    double born = 0;
  };

  std::deque<Point> points_;
  std::vector<Vec3> strip_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine

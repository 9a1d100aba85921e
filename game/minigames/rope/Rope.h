#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Rigidbody2D;
}  // namespace engine

class Weight;

// A chain of a few links hung from `hook`, with `weigth` at its end. Each link is made where its
// hinge joins it to the one before, so the chain hangs at once.
class Rope : public engine::Component {
 public:
  static constexpr int kFewestLinks = 3;
  static constexpr int kMostLinks = 11;

  // What the first link hangs from.
  engine::Ref<engine::Rigidbody2D> hook;
  // One link: a body with a hinge and a collider tagged "Link".
  engine::Ref<engine::Object> linkPrefab;
  engine::Ref<Weight> weigth;
  int links = 0;

  void OnStart() override;

  void GenerateRope();
};

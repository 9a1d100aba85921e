#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics3d/CollisionListener.h"
#include "engine/render/Renderable.h"

namespace engine::test {

// A broken component: the one callback it is told to throws `message`, to show that the
// failure costs only that call and the frame, the other components and listeners go on.
class Thrower : public Component, public Renderable, public CollisionListener {
 public:
  enum class From { Update, Collect, TriggerEnter, Handler };

  From from = From::Update;
  std::string message = "boom";

  void OnUpdate() override { ThrowFrom(From::Update); }
  void Collect(RenderQueue&) override { ThrowFrom(From::Collect); }
  void OnTriggerEnter(Collider&) override { ThrowFrom(From::TriggerEnter); }
  // Registered as the handler "Fail", for callbacks bound by name.
  void Fail() { ThrowFrom(From::Handler); }

  static void Register();

 private:
  void ThrowFrom(From callback) const {
    if (callback == from) throw std::runtime_error(message);
  }
};

}  // namespace engine::test

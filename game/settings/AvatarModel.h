#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The child's own avatar in a mini-game: the boy's or the girl's toy model, as the avatar button
// saved the choice, made as this object's only model child when the scene is built. The game
// moves it through the model's animator; this object's transform sizes and turns it.
class AvatarModel : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> boyModel;
  engine::Ref<engine::Object> girlModel;

  void OnCreate() override;

  engine::Object* model() const { return model_.get(); }
  // The model's own animator; none before the scene is built or for a model without one.
  engine::Animator* animator() const;

 private:
  engine::Ref<engine::Object> model_;
};

}  // namespace com::Orblin::Verdanta::Core

/*
 * Makes the playing child's boy or girl model under this object and gives access to its animator.
 */
#include "game/settings/AvatarModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/profiles/ChildProfiles.h"
#include "game/settings/AvatarChangerButton.h"

namespace com::Orblin::Verdanta::Core {

void AvatarModel::OnCreate() {
  // Read once at creation, so a choice changed later does not swap a model already made.
  const bool boy = AvatarChangerButton::IsBoy(world(), ChildProfiles::Of(world()).playingId());
  const engine::Ref<engine::Object>& chosen = boy ? boyModel : girlModel;
  if (!chosen) {
    engine::Log::Error(object().name() + ": AvatarModel has no " +
                       (boy ? "boyModel" : "girlModel"));
    return;
  }
  model_ = &world().Instantiate(*chosen, &transform());
}

engine::Animator* AvatarModel::animator() const {
  // Null both when no model was made and when the model has no animator.
  return model_ ? model_->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace com::Orblin::Verdanta::Core

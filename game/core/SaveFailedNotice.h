#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// A small line for the grown-ups while progress cannot be saved (a full disk, say): `message`
// shows from a failed save until one succeeds. What was not saved waits in the store and is
// written by the next save, or as the game closes.
class SaveFailedNotice : public engine::Component {
 public:
  engine::Ref<engine::Object> message;

  void OnUpdate() override;
};

}  // namespace com::Orblin::Verdanta::Core

/*
 * Forwards show, hide and toggle calls to the target, or to the activator's own object when none
 * is set.
 */
#include "engine/ui/ObjectActivator.h"

#include "engine/core/Object.h"

namespace engine {

void ObjectActivator::SetActive(bool active) {
  Object* object = target ? target.get() : &this->object();
  object->SetActive(active);
}

void ObjectActivator::Toggle() {
  Object* object = target ? target.get() : &this->object();
  object->SetActive(!object->activeSelf());
}

}  // namespace engine

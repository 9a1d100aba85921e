#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

// Lets authored callbacks show and hide an object, such as a panel a button opens and another
// button closes: both bind SetActive on the activator, with true or false.
class ObjectActivator : public Component {
 public:
  // Its own object when unset.
  Ref<Object> target;

  void SetActive(bool active);
  // Shows a hidden target and hides a shown one.
  void Toggle();
};

}  // namespace engine

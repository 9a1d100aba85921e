/*
 * At start each item that has a button gets a listener carrying its index, which Show compares
 * against the whole list.
 */
#include "game/rewards/Demo.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace MinigamesDemo {

void Demo::OnStart() {
  for (size_t index = 0; index < demoItems.size(); ++index) {
    if (engine::Button* button = demoItems[index].ItemButton.get())
      button->onClick.AddListener([self = engine::Ref<Demo>(this), index] {
        // The button may outlive this component, so the Ref is tested first.
        if (self) self->Show(index);
      });
  }
}

void Demo::Show(size_t index) {
  for (size_t other = 0; other < demoItems.size(); ++other) {
    if (demoItems[other].ItemObject) demoItems[other].ItemObject->SetActive(other == index);
  }
}

}  // namespace MinigamesDemo

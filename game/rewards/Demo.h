#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace MinigamesDemo {

// A chooser of demos: each button shows its own object and hides the others'.
class Demo : public engine::Component {
 public:
  struct DemoItem {
    engine::Ref<engine::Button> ItemButton;
    engine::Ref<engine::Object> ItemObject;

    template <class V>
    void VisitFields(V& visit) {
      visit("ItemButton", ItemButton);
      visit("ItemObject", ItemObject);
    }
  };

  std::vector<DemoItem> demoItems;

  void OnStart() override;

  void Show(size_t index);
};

}  // namespace MinigamesDemo

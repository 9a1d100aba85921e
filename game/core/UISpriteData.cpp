#include "game/core/UISpriteData.h"

namespace com::Orblin::Verdanta::Core {

// A second one is ignored: the first stays registered.
void UISpriteData::OnCreate() {
  if (!instance) instance = this;
}

}  // namespace com::Orblin::Verdanta::Core

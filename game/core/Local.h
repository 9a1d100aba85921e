#pragma once

#include <string>

namespace com::Orblin::Verdanta::Core {

// One language's rendering of a content item. Sprite and clip are paths under an asset root;
// an empty path means the item has none.
struct Local {
  std::string text;
  std::string sprite;
  std::string audioClip;
};

}  // namespace com::Orblin::Verdanta::Core

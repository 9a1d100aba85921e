#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The "a new version is out" panel: the store page behind a grown-up's answer, or later.
// Nothing is remembered; a later run asks again while the build is still older.
class NewVersion_Panel : public engine::Component {
 public:
  // Filled by RemoteConfig_Manager when the panel is made.
  std::string storeLink;
  // Authored: the template of the gate asked before the store opens.
  engine::Ref<engine::Object> parentalGate;

  void OnDownloadButtonPressed();
  void OnLaterButtonPressed();
};

#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec2.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"

namespace quillora::test {

// The centre of a UI object's rectangle on the screen, where a tap on it lands.
inline engine::Vec2 ScreenCentre(const engine::Object& object) {
  const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Past the first launch, so "Main" opens on the map with no language panel over it.
inline void SkipFirstLaunch(engine::SettingsStore& store) {
  store.SetInt("FirstTimeInApp", 1);
}

}  // namespace quillora::test

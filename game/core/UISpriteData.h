/*
 * Makes one set of sprites reachable through a static reference, which stays empty until OnCreate
 * has run on a component, so readers should check it first.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"

namespace com::Orblin::Verdanta::Core {

// The sprites the level buttons share.
class UISpriteData : public engine::Component {
 public:
  static inline engine::Ref<UISpriteData> instance;

  engine::SpriteAsset winnedLevelSprite;
  engine::SpriteAsset normalLevelSorite;
  engine::SpriteAsset currentLevelSprite;
  engine::SpriteAsset emptyStar;
  engine::SpriteAsset fullStar;

  void OnCreate() override;
};

}  // namespace com::Orblin::Verdanta::Core

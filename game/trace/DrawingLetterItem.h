#pragma once

#include <string>

#include "engine/render/SpriteAsset.h"

// One letter's trace texture: its shape on a fully transparent background, by letter key.
struct DrawingLetterItem {
  std::string key;
  engine::SpriteAsset valueSprite;

  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("valueSprite", valueSprite);
  }
};

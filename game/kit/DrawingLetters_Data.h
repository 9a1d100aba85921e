#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteAsset.h"

// One letter's shape: the letter on a fully transparent background, pixels readable.
struct DrawingLetterItem {
  std::string key;
  engine::SpriteAsset valueSprite;

  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("valueSprite", valueSprite);
  }
};

// The letter pictures of every letter, shared by the word display and the tracing stage.
class DrawingLetters_Data : public engine::Component {
 public:
  std::vector<DrawingLetterItem> drawingLetterItems;

  // The whole texture of the first item whose key is `key`; none when no item matches or its
  // picture is missing.
  std::shared_ptr<engine::Texture> FindTexture(const std::string& key);
};

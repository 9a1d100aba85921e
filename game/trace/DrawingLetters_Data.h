#pragma once

#include <vector>

#include "game/trace/DrawingLetterItem.h"

// The trace textures of every letter, one item per letter key.
struct DrawingLetters_Data {
  std::vector<DrawingLetterItem> drawingLetterItems;

  template <class V>
  void VisitFields(V& visit) {
    visit("drawingLetterItems", drawingLetterItems);
  }
};

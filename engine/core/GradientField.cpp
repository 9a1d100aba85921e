#include "engine/core/GradientField.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// The authored shape: two key lists, read as a record so an unknown member is reported.
struct GradientKeys {
  std::vector<Gradient::ColorKey> colorKeys;
  std::vector<Gradient::AlphaKey> alphaKeys;

  template <class V>
  void VisitFields(V& visit) {
    visit("colorKeys", colorKeys);
    visit("alphaKeys", alphaKeys);
  }
};

}  // namespace

void ReadField(FieldReader& reader, Gradient& gradient) {
  GradientKeys keys;
  ReadValue(reader, keys);
  gradient = Gradient(std::move(keys.colorKeys), std::move(keys.alphaKeys));
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/localization/LocalizedComponent.h"

namespace engine {
class TextLabel;
}

namespace Varnox::Localization {

struct LocalizedTextLocal {
  std::string key;
  std::string text;
  template <class V>
  void VisitFields(V& visit) {
    visit("key", key);
    visit("text", text);
  }
};

// Gives the text label on its object the text of the current language; an empty text is a
// text like any other.
class LocalizedText : public LocalizedComponent<LocalizedTextLocal> {
 public:
  using Local = LocalizedTextLocal;
  void OnCreate() override;

 protected:
  const char* label() const override { return "Localized Text"; }
  const char* noun() const override { return "text"; }
  void ApplyValue(const Local& local) override;

 private:
  engine::Ref<engine::TextLabel> mText;
};

}  // namespace Varnox::Localization

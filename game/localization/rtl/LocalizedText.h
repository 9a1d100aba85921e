#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class TextLabel;
}

namespace Varnox::RtlTextLocalization {

// Gives the right-to-left capable label on its object the text of the current language, and
// catches up on a change made while it was disabled. Missing entries are silent.
class LocalizedText : public engine::Behaviour {
 public:
  struct Local {
    std::string key;  // a language code
    std::string text;
    Local() = default;
    Local(std::string key, std::string text) : key(std::move(key)), text(std::move(text)) {}
    template <class V>
    void VisitFields(V& visit) {
      visit("key", key);
      visit("text", text);
    }
  };

  bool fallbackToDefault = true;
  std::vector<Local> locals;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void LocalizationManager_OnLocalizaionChanged(std::string local);
  const std::string* GetLocalText(const std::string& local) const;

  engine::Ref<engine::TextLabel> mText;
};

}  // namespace Varnox::RtlTextLocalization

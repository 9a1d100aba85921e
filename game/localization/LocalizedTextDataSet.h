#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnox::Localization {

class LocalizationManager;

// Keyed interface texts in every language, authored as data.
struct LocalizedTextDataSet {
  struct Local {
    std::string key;  // a language code
    std::string text;
    template <class V>
    void VisitFields(V& visit) {
      visit("key", key);
      visit("text", text);
    }
  };
  struct LocalizedText {
    std::string key;
    std::vector<Local> locals;
    template <class V>
    void VisitFields(V& visit) {
      visit("key", key);
      visit("locals", locals);
    }
  };

  std::vector<LocalizedText> localizedTexts;

  // The text of `key` in `manager`'s current language, else (when allowed, with a log line) in
  // its default language; none when the key is unknown or neither language has it.
  std::optional<std::string> GetLocalizedText(const LocalizationManager& manager,
                                              std::string_view key, bool fallbackToDefault) const;

  template <class V>
  void VisitFields(V& visit) {
    visit("localizedTexts", localizedTexts);
  }

 private:
  static const std::string* GetLocalText(const std::vector<Local>& locals, std::string_view local);
};

}  // namespace Varnox::Localization

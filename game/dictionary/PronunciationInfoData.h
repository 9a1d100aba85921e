#pragma once

#include <string>

namespace com::Orblin::Verdanta::Core {

// One pronunciation note of a letter, in both interface languages.
struct PronunciationInfoData {
  std::string arabic;
  std::string english;

  template <class V>
  void VisitFields(V& visit) {
    visit("arabic", arabic);
    visit("english", english);
  }
};

}  // namespace com::Orblin::Verdanta::Core

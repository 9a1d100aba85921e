#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace Varnox::Localization {

// Language codes are compared ordinally ignoring case inside the localization library, so
// "en" finds an entry keyed "EN".
inline bool SameLocal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The first entry of `locals` whose `key` is `local` ignoring case, or null.
template <class Local>
const Local* FindLocal(const std::vector<Local>& locals, std::string_view local) {
  auto it = std::find_if(locals.begin(), locals.end(),
                         [&](const Local& entry) { return SameLocal(entry.key, local); });
  return it == locals.end() ? nullptr : &*it;
}

}  // namespace Varnox::Localization

/*
 * Checks an address and, if it passes, hands it to Launch, which each platform implements. A
 * refused address is logged with its control bytes escaped, and Open returns false without calling
 * Launch.
 */
#include "engine/services/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

bool IsControlOrSpace(char c) {
  // Where char is signed, a UTF-8 byte from 0x80 up is negative and would pass for a control
  // character without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

// The address as it can be shown in one log line: control bytes written as \xNN.
std::string Printable(std::string_view url) {
  std::string shown;
  for (char c : url) {
    if (IsControlOrSpace(c) && c != ' ') {
      // Backslash, x, two hex digits and the terminating null make five.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsControlOrSpace)) return false;
  constexpr std::string_view kHttps = "https://";
  constexpr std::string_view kMailto = "mailto:";
  if (StartsWithIgnoringCase(url, kHttps)) {
    return url.size() > kHttps.size() && url[kHttps.size()] != '/';
  }
  return StartsWithIgnoringCase(url, kMailto) && url.size() > kMailto.size();
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    Log::Error("Refused to open the address \"" + Printable(url) +
               "\": only https: and mailto: addresses without spaces or control characters "
               "are opened");
    return false;
  }
  return Launch(std::string(url));
}

}  // namespace engine

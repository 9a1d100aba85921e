#pragma once

#include <string>
#include <string_view>

namespace engine {

// A place in the code, taken from the caller as a default argument
// (`CodePlace asker = CodePlace::Caller()`). std::source_location needs a builtin that clang 14
// lacks; these two both compilers have.
struct CodePlace {
  const char* file = "";
  unsigned line = 0;
  static constexpr CodePlace Caller(const char* file = __builtin_FILE(),
                                    unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};

// What is asked for and by whom: the start of the one message a failed lookup logs, as in
// `Scene "Main" asked for by main.cpp:93: no scenes/Main.json in assets`.
struct AssetRequest {
  // "Scene", "Sprite", "Audio clip", ...
  std::string_view kind;
  // As the asker wrote it ("Main"), which may differ from the asset's name ("scenes/Main.json").
  std::string_view name;
  // A component ("Image on 'Canvas/Sun'"), a file and place, or a line of code.
  std::string_view asker;

  std::string Describe() const;
  // Logs `Describe(): problem` as an error.
  void Fail(std::string_view problem) const;

  // Code that asks, by its file and line ("GotoMap.cpp:23").
  static std::string CodeAt(const CodePlace& where);
};

}  // namespace engine

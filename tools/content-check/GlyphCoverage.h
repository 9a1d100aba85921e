#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quillora::tools {

// Which characters the fonts of each language can draw. A language has a chain of fonts, as
// the text layout falls back from one to the next; a character is covered when any has it.
class GlyphCoverage {
 public:
  GlyphCoverage();
  ~GlyphCoverage();
  GlyphCoverage(const GlyphCoverage&) = delete;
  GlyphCoverage& operator=(const GlyphCoverage&) = delete;

  // Appends a font file to the language's chain; false, with `error` set, when it cannot be read.
  bool AddFont(const std::string& language, const std::filesystem::path& file, std::string& error);
  bool Knows(std::string_view language) const;
  bool Covers(std::string_view language, char32_t character) const;

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace quillora::tools

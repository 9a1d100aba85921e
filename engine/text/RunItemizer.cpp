/*
 * Splits a paragraph into runs that share a face, a script and an embedding level, so that each
 * can be shaped in one call. Scripts are resolved first because AssignFaces uses them to decide
 * when a character may stay in its neighbour's face. The resulting runs are in logical order and
 * cover the paragraph without gaps.
 */
#include "engine/text/RunItemizer.h"

#include <hb.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Characters such as spaces, digits and shared punctuation carry no script of their own and take
// it from their surroundings.
bool IsWeakScript(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

std::string CodePointName(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

}  // namespace

std::vector<TextRun> RunItemizer::Itemize(std::u32string_view paragraph, const BidiParagraph& bidi,
                                          const FontChain& fonts) {
  const std::vector<uint32_t> scripts = ResolveScripts(paragraph);
  const std::vector<int> faces = AssignFaces(paragraph, scripts, fonts);
  std::vector<TextRun> runs;
  for (int i = 0; i < static_cast<int>(paragraph.size()); ++i) {
    // A change in any of the three values starts a new run, so a digit inside Arabic text can
    // split off by level alone.
    const bool continues = !runs.empty() && runs.back().face == faces[i] &&
                           runs.back().script == scripts[i] && runs.back().level == bidi.level(i);
    if (continues) {
      runs.back().end = i + 1;
    } else {
      runs.push_back({i, i + 1, faces[i], scripts[i], bidi.level(i)});
    }
  }
  return runs;
}

std::vector<uint32_t> RunItemizer::ResolveScripts(std::u32string_view paragraph) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<uint32_t> scripts(paragraph.size(), HB_SCRIPT_COMMON);
  hb_script_t current = HB_SCRIPT_COMMON;
  int firstStrong = -1;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const hb_script_t script = hb_unicode_script(unicode, paragraph[i]);
    if (!IsWeakScript(script)) {
      current = script;
      if (firstStrong < 0) firstStrong = static_cast<int>(i);
    }
    // A weak character takes the last strong script: the space after an Arabic word counts as
    // Arabic. Text without a strong character stays common throughout, and the loop below does
    // nothing.
    scripts[i] = current;
  }
  // Leading punctuation belongs to the first word.
  for (int i = 0; i < firstStrong; ++i) scripts[i] = scripts[firstStrong];
  return scripts;
}

std::vector<int> RunItemizer::AssignFaces(std::u32string_view paragraph,
                                          const std::vector<uint32_t>& scripts,
                                          const FontChain& fonts) {
  std::vector<int> faces(paragraph.size(), 0);
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  int previous = -1;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t c = paragraph[i];
    const bool sameScript = i > 0 && scripts[i] == scripts[i - 1];
    int face = -1;
    // Staying in the previous face comes before chain order. A space after an Arabic word keeps
    // the Arabic face if it has one, instead of going to an earlier face and splitting the run.
    if (previous >= 0 && sameScript && fonts.face(previous).Covers(c)) {
      face = previous;
    } else {
      face = fonts.FaceFor(c);
    }
    if (face < 0) {
      Log::Error("text: no font in the chain has " + CodePointName(c) + " (character " +
                 std::to_string(i) + " of the paragraph)");
      // A character that no face covers still needs a valid index; borrowing the previous face
      // also avoids a needless run boundary.
      face = previous >= 0 ? previous : 0;
    }
    faces[i] = face;
    previous = face;
  }
  // A weak character at the start takes the face of the word after it, when that face has it.
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (!IsWeakScript(hb_unicode_script(unicode, paragraph[i]))) {
      for (size_t j = 0; j < i; ++j) {
        // An opening bracket before an Arabic word may first land in the Latin face; it moves to
        // the word's face if that covers it, and otherwise keeps its own.
        if (fonts.face(faces[i]).Covers(paragraph[j])) faces[j] = faces[i];
      }
      break;
    }
  }
  return faces;
}

}  // namespace engine

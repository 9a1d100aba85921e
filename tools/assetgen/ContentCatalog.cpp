/*
 * Collects from the content database what the letter and picture generators need, checking it on
 * the way. Read walks the letters and then the levels, and its two helpers append to the catalog's
 * lists in document order. A bad entry ends the whole read through content.Fail, which does not
 * return, so a catalog that reaches the caller has passed every check here.
 */
#include "ContentCatalog.h"

#include "engine/core/Utf8.h"

namespace assetgen {

ContentCatalog ContentCatalog::Read(const ContentFile& content) {
  ContentCatalog catalog;
  const ContentFile::Json& root = content.root();
  for (const auto& [key, letter] : content.Object(root, "letters", "").items()) {
    catalog.ReadLetter(content, key, letter);
  }
  for (const auto& [key, level] : content.Object(root, "levels", "").items()) {
    catalog.ReadPicture(content, key, level);
  }
  return catalog;
}

void ContentCatalog::ReadLetter(const ContentFile& content, const std::string& key,
                                const ContentFile::Json& letter) {
  const std::string place = "/letters/" + key;
  // The key becomes part of a file name below, so it is checked before anything is built from it.
  content.CheckKey(key, place);
  if (!letter.is_object()) content.Fail(place, "is not an object");
  const ContentFile::Json& coptic = content.Object(letter, "COP", place);
  const std::string text = content.String(coptic, "text", place + "/COP");
  const engine::Utf8::Decoded decoded = engine::Utf8::Decode(text);
  if (decoded.firstErrorByte) {
    content.Fail(place + "/COP/text",
                 "malformed UTF-8 at byte " + std::to_string(*decoded.firstErrorByte));
  }
  const std::u32string& codePoints = decoded.text;
  // This counts code points, not bytes: a two-byte letter passes, but a base letter followed by a
  // combining mark counts as two and fails.
  if (codePoints.size() != 1) content.Fail(place + "/COP/text", "is not a single letter");
  // The game finds the sprite by key; a different path here would name a file nobody makes.
  const std::string expected = "letters/" + key + ".png";
  // The sprite field may be absent. The contains test must come first, because operator[] on a
  // const object requires the key to exist.
  if (coptic.contains("sprite") && coptic["sprite"] != expected) {
    content.Fail(place + "/COP/sprite", "must be \"" + expected + "\"");
  }
  letters_.push_back({key, codePoints.front(), place});
}

void ContentCatalog::ReadPicture(const ContentFile& content, const std::string& key,
                                 const ContentFile::Json& level) {
  const std::string place = "/levels/" + key + "/copticWord";
  const ContentFile::Json& word = content.Object(level, "copticWord", "/levels/" + key);
  PictureEntry picture;
  picture.path = content.AssetPath(content.Object(word, "COP", place), "sprite", place + "/COP",
                                   "pictures", ".png");
  picture.emoji =
      content.String(content.Object(word, "picture", place), "emoji", place + "/picture");
  picture.place = place + "/picture/emoji";
  if (picture.emoji.empty()) content.Fail(picture.place, "is empty");
  for (const PictureEntry& existing : pictures_) {
    // Levels may share a picture. The same path with the same emoji is dropped, so the list holds
    // each path once; with another emoji, two pictures would compete for one file, so that fails.
    if (existing.path != picture.path) continue;
    if (existing.emoji == picture.emoji) return;
    content.Fail(picture.place, "\"" + picture.path + "\" is also the picture of " +
                                    existing.place + ", with another emoji");
  }
  pictures_.push_back(std::move(picture));
}

}  // namespace assetgen

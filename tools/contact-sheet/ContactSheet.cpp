/*
 * Lays the content's levels out as a grid of cards in one SVG and has rsvg-convert turn it into a
 * PNG. Read copies what it needs from the content into cards, and image files are not touched
 * until later. Missing and ToSvg then each look up the card's paths under the stored asset root,
 * so an absent file is reported by one and drawn as a placeholder by the other without stopping
 * either. WritePng calls ToSvg itself, so only Read has to come first.
 */
#include "ContactSheet.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Subprocess.h"

namespace contactsheet {
namespace {

using assetgen::ContentFile;

// Sizes are in SVG user units. kGap separates neighbouring cards and also forms the outer margin;
// kHeader is the space above the first row, which holds the title.
constexpr int kColumns = 4;
constexpr int kCardWidth = 300;
constexpr int kCardHeight = 420;
constexpr int kGap = 24;
constexpr int kHeader = 110;

// Makes text fit for SVG content in a single pass, so the ampersands it inserts are not escaped
// again: "a<b" becomes "a&lt;b". Working byte by byte leaves UTF-8 intact, because the bytes of a
// multi-byte character are never equal to these ASCII characters.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Packs three bytes at a time into 24 bits and writes them as four 6-bit digits. A short last
// group is filled with zero bits and padded with '=': "Ma" (0x4D 0x61) gives the group 0x4D6100,
// digits 19, 22 and 4, hence "TWE=". Empty input gives an empty string.
std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or above would
    // otherwise sign-extend and overwrite the other bits of the group.
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return out;
}

std::string TextOf(const ContentFile& content, const ContentFile::Json& entry, const char* language,
                   const std::string& place) {
  return content.String(content.Object(entry, language, place), "text", place + "/" + language);
}

// The level names one form of its letter; the sheet shows both.
std::vector<std::string> LetterForms(const ContentFile::Json& letters, const std::string& key) {
  std::string stem = key;
  for (const std::string suffix : {"_captial", "_small"}) {
    // Cuts from key rather than from stem, so one suffix at most is removed. "letter_alfa_small"
    // gives the stem "letter_alfa", from which both forms are built; a key with neither suffix is
    // its own stem.
    if (key.ends_with(suffix)) stem = key.substr(0, key.size() - suffix.size());
  }
  std::vector<std::string> forms;
  for (const std::string& form : {stem + "_captial", stem + "_small"}) {
    if (letters.contains(form)) forms.push_back("letters/" + form + ".png");
  }
  // With neither form among the letters, the key itself is still listed, so the result is never
  // empty and Missing can report the file if it does not exist.
  if (forms.empty()) forms.push_back("letters/" + key + ".png");
  return forms;
}

}  // namespace

// Takes the texts and the picture from the level's "copticWord" and the letter from its
// "keyLetter". The place strings mirror the path inside the content file, such as
// /levels/<key>/copticWord/COP.
ContactSheet ContactSheet::Read(const ContentFile& content, std::filesystem::path assetRoot) {
  ContactSheet sheet;
  sheet.assetRoot_ = std::move(assetRoot);
  const ContentFile::Json& letters = content.Object(content.root(), "letters", "");
  for (const auto& [key, level] : content.Object(content.root(), "levels", "").items()) {
    const std::string place = "/levels/" + key;
    const ContentFile::Json& word = content.Object(level, "copticWord", place);
    const std::string wordPlace = place + "/copticWord";
    SheetCard card;
    card.level = key;
    card.picture =
        content.String(content.Object(word, "COP", wordPlace), "sprite", wordPlace + "/COP");
    card.word = TextOf(content, word, "COP", wordPlace);
    card.letterSprites = LetterForms(letters, content.String(level, "keyLetter", place));
    card.english = TextOf(content, word, "EN", wordPlace);
    card.arabic = TextOf(content, word, "AR", wordPlace);
    sheet.cards_.push_back(std::move(card));
  }
  return sheet;
}

std::vector<std::string> ContactSheet::Missing() const {
  std::vector<std::string> missing;
  for (const SheetCard& card : cards_) {
    std::vector<std::string> files{card.picture};
    files.insert(files.end(), card.letterSprites.begin(), card.letterSprites.end());
    for (const std::string& file : files) {
      // The error_code overload keeps a file system error from throwing, so one unreadable path
      // does not end the check. Plain absence adds just the level to the entry; another error,
      // such as denied permission, adds its message too.
      std::error_code error;
      if (!std::filesystem::is_regular_file(assetRoot_ / file, error)) {
        const bool strange = error && error != std::errc::no_such_file_or_directory;
        missing.push_back((assetRoot_ / file).string() + " (" + card.level +
                          (strange ? ": " + error.message() : "") + ")");
      }
    }
  }
  return missing;
}

// Returns an SVG fragment for a square of the given size with its top left corner at x, y. A file
// that cannot be opened gives a dashed box of the same size, so the rest of the card keeps its
// place. The xlink prefix relies on the namespace declared on the root element in ToSvg.
std::string ContactSheet::Image(const std::string& path, int x, int y, int size) const {
  std::ostringstream svg;
  std::ifstream in(assetRoot_ / path, std::ios::binary);
  if (!in) {
    svg << "<rect x='" << x << "' y='" << y << "' width='" << size << "' height='" << size
        << "' rx='12' fill='#FF7F6B' fill-opacity='0.3' stroke='#FF7F6B' stroke-dasharray='8 6'/>"
        << "<text x='" << x + size / 2 << "' y='" << y + size / 2
        << "' class='missing' text-anchor='middle'>missing</text>\n";
    return svg.str();
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  svg << "<image x='" << x << "' y='" << y << "' width='" << size << "' height='" << size
      << "' xlink:href='data:image/png;base64," << Base64(bytes.str()) << "'/>\n";
  return svg.str();
}

std::string ContactSheet::ToSvg() const {
  // Rounds up so that a partly filled last row counts: 5 cards give (5 + 3) / 4 = 2 rows. The
  // height is then 110 + 2 * 444 + 24 = 1022.
  const int rows = (static_cast<int>(cards_.size()) + kColumns - 1) / kColumns;
  const int width = kColumns * kCardWidth + (kColumns + 1) * kGap;
  const int height = kHeader + rows * (kCardHeight + kGap) + kGap;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      << "width='" << width << "' height='" << height << "'>\n"
      << "<style>text{font-family:'Noto Sans';fill:#2E2A4F}"
      << ".title{font-size:40px;font-weight:bold}.level{font-size:18px;fill:#9B7BE0}"
      << ".coptic{font-family:'Noto Sans Coptic';font-size:44px}.english{font-size:26px}"
      << ".arabic{font-family:'Noto Sans Arabic';font-size:30px}.missing{font-size:20px}</style>\n"
      << "<defs><linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>"
      << "<stop offset='0' stop-color='#6CC4F0'/><stop offset='1' stop-color='#BFE6F8'/>"
      << "</linearGradient></defs>\n"
      << "<rect width='100%' height='100%' fill='url(#sky)'/>\n"
      << "<text x='" << kGap << "' y='70' class='title'>Quillora: " << cards_.size()
      << " levels</text>\n";
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const SheetCard& card = cards_[i];
    // Cards fill row by row. Card 5 falls in column 1 of row 1, so x = 24 + 324 = 348 and y = 110
    // + 444 = 554.
    const int x = kGap + static_cast<int>(i % kColumns) * (kCardWidth + kGap);
    const int y = kHeader + static_cast<int>(i / kColumns) * (kCardHeight + kGap);
    const int middle = x + kCardWidth / 2;
    svg << "<rect x='" << x << "' y='" << y << "' width='" << kCardWidth << "' height='"
        << kCardHeight << "' rx='24' fill='#FFF8EC' stroke='#2E2A4F' stroke-width='3'/>\n"
        << "<text x='" << x + 16 << "' y='" << y + 28 << "' class='level'>" << Escape(card.level)
        << "</text>\n"
        << Image(card.picture, middle - 80, y + 36, 160) << "<text x='" << middle << "' y='"
        << y + 248 << "' class='coptic' text-anchor='middle'>" << Escape(card.word) << "</text>\n";
    const int spriteSize = 72;
    // Sprites are spaced 8 apart, and the trailing gap is taken off so that the row centres on the
    // card. Two sprites span 2 * 80 - 8 = 152 and start 76 left of the middle; a single one spans
    // 72 and starts 36 left.
    const int spritesWidth = static_cast<int>(card.letterSprites.size()) * (spriteSize + 8) - 8;
    for (std::size_t s = 0; s < card.letterSprites.size(); ++s) {
      svg << Image(card.letterSprites[s],
                   middle - spritesWidth / 2 + static_cast<int>(s) * (spriteSize + 8), y + 262,
                   spriteSize);
    }
    svg << "<text x='" << middle << "' y='" << y + 372 << "' class='english' text-anchor='middle'>"
        << Escape(card.english) << "</text>\n"
        << "<text x='" << middle << "' y='" << y + 408
        << "' class='arabic' text-anchor='middle' direction='rtl'>" << Escape(card.arabic)
        << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

void ContactSheet::WritePng(const std::filesystem::path& png) const {
  std::filesystem::path svgPath = png;
  svgPath.replace_extension(".svg");
  {
    // The inner scope closes the stream before the converter opens the file. The flush brings a
    // failed write to light here, before rsvg-convert could be given an incomplete SVG.
    std::ofstream out(svgPath, std::ios::binary | std::ios::trunc);
    out << ToSvg();
    if (!out.flush()) throw std::runtime_error(svgPath.string() + ": cannot write");
  }
  const assetgen::ProcessResult result =
      assetgen::Subprocess::Run({"rsvg-convert", "-o", png.string(), svgPath.string()});
  // The SVG stays on disk after a failed conversion as well as after a successful one.
  if (result.exitCode != 0) {
    throw std::runtime_error(png.string() + ": rsvg-convert failed: " + result.errorOutput);
  }
}

}  // namespace contactsheet

// contact-sheet: one page showing every level with its generated picture and letter sprites.
//
//   contact-sheet --content assets/content/coptic.json --assets build/default/generated
//                 --out contact-sheet.png

#include <iostream>
#include <string>

#include "ContactSheet.h"

int main(int argc, char** argv) {
  std::string content, assets, out;
  // Steps over flag and value pairs; testing i + 1 ensures that the value exists.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    std::string* target = flag == "--content"  ? &content
                          : flag == "--assets" ? &assets
                          : flag == "--out"    ? &out
                                               : nullptr;
    // An unknown flag ends the reading, and the check below then prints the usage.
    if (target == nullptr) break;
    *target = argv[i + 1];
  }
  // Seven arguments are the program name and three pairs. With exactly three pairs, a repeated or
  // unknown flag leaves one of the strings empty, so each flag must appear once.
  if (content.empty() || assets.empty() || out.empty() || argc != 7) {
    std::cerr << "usage: contact-sheet --content FILE --assets FOLDER --out FILE.png\n";
    return 2;
  }
  try {
    const auto sheet =
        contactsheet::ContactSheet::Read(assetgen::ContentFile::Load(content), assets);
    sheet.WritePng(out);
    // Asked after the page is written, so an incomplete set of assets still yields a sheet with
    // placeholders; the exit code is then 1.
    const auto missing = sheet.Missing();
    for (const std::string& file : missing) std::cerr << "contact-sheet: missing " << file << '\n';
    std::cout << "contact-sheet: " << sheet.cards().size() << " levels written to " << out << '\n';
    return missing.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "contact-sheet: error: " << error.what() << '\n';
    return 1;
  }
}

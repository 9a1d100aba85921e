/*
 * Turns an authored alignment name into its two parts by trying each pairing of the vertical and
 * horizontal name tables, and reports a name that matches none.
 */
#include "engine/ui/TextAlignment.h"

#include <string>
#include <utility>

#include "engine/core/FieldReader.h"

namespace engine {

void ReadField(FieldReader& reader, TextAlignment& value) {
  static const std::pair<const char*, VerticalAlign> kVertical[] = {
      {"Top", VerticalAlign::Top},
      {"Middle", VerticalAlign::Middle},
      {"Bottom", VerticalAlign::Bottom}};
  static const std::pair<const char*, HorizontalAlign> kHorizontal[] = {
      {"Start", HorizontalAlign::Start},
      {"Center", HorizontalAlign::Center},
      {"End", HorizontalAlign::End}};
  std::string name;
  reader.Read(name);
  // The match is exact: "MiddleEnd" is found on the sixth try, while "Middle" or "middleEnd" falls
  // through to Fail with value untouched.
  for (const auto& [verticalName, vertical] : kVertical) {
    for (const auto& [horizontalName, horizontal] : kHorizontal) {
      if (name == std::string(verticalName) + horizontalName) {
        value = {horizontal, vertical};
        return;
      }
    }
  }
  reader.Fail("unknown alignment \"" + name +
              "\" (Top, Middle or Bottom followed by Start, Center or End)");
}

}  // namespace engine

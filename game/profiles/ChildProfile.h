#pragma once

#include <string>

namespace com::Orblin::Verdanta::Core {

// One child who plays on this device.
struct ChildProfile {
  // Given once and never reused, so a new child can never find a deleted child's keys.
  int id = 0;
  // Typed by a grown-up; may be empty.
  std::string name;
  // The picture chosen from the start screen's set (a sprite name); empty for a child kept from
  // before there were pictures, whose boy or girl avatar stands in.
  std::string picture;
};

}  // namespace com::Orblin::Verdanta::Core

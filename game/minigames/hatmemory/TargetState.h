#pragma once

#include <cstdint>

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Whether a hat hides the letter.
enum class TargetState : int32_t { Good = 0, Bad = 1 };

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

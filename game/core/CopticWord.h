/*
 * Gives a level's word its own type, adding nothing to LocalizedText.
 */
#pragma once

#include "game/core/LocalizedText.h"

namespace com::Orblin::Verdanta::Core {

class CopticWord : public LocalizedText {};

}  // namespace com::Orblin::Verdanta::Core

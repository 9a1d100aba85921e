#include "game/core/UISpriteData.h"

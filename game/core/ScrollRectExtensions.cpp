#include "game/core/ScrollRectExtensions.h"

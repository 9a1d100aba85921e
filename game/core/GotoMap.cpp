#include "game/core/GotoMap.h"

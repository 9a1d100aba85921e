#include "game/core/LevelButtonController.h"

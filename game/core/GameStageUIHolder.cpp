#include "game/core/GameStageUIHolder.h"

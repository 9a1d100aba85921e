#pragma once

#include <cstdint>

// The four stages as the stage bar names them, in play order.
enum class GameStagesUI : int32_t { play = 0, study = 1, quiz = 2, trace = 3 };

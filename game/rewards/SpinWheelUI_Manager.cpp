#include "game/rewards/SpinWheelUI_Manager.h"

#include "engine/core/Log.h"

void SpinWheelUI_Manager::LevelWon() {
  engine::Log::Info("SpinWheelUI_Manager: level won");
}

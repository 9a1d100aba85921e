#include "game/services/AnalyticsCaller.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void AnalyticsCaller::OnCreate() {
  if (instance && instance.get() != this) {
    world().Destroy(object());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(object());
}

void AnalyticsCaller::ReportStartMiniGame(const std::string& levelNumber) {
  engine::Log::Info("AnalyticsCaller: start " + levelNumber);
}

void AnalyticsCaller::ReportPrgressLevelComplete(const std::string& levelNumber) {
  engine::Log::Info("AnalyticsCaller: complete " + levelNumber);
}

void AnalyticsCaller::ReportFailMiniGame(const std::string& levelNumber) {
  engine::Log::Info("AnalyticsCaller: fail " + levelNumber);
}

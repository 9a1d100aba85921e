/*
 * Passes level starts, failures, completions and errors on to the analytics client, which is
 * looked up from the world's services at each call. The object claims the shared instance when
 * created and initializes the client when started.
 */
#include "game/services/AnalyticsCaller.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

void AnalyticsCaller::OnCreate() {
  // An object that fails the claim stops here and is not marked to outlast its scene.
  if (!engine::ClaimSingleInstance(instance, *this)) return;
  world().DontDestroyOnLoad(object());
}

void AnalyticsCaller::OnStart() {
  analytics().Initialize();
}

engine::Analytics& AnalyticsCaller::analytics() const {
  return world().Service<engine::Services>().analytics();
}

void AnalyticsCaller::ReportStartMiniGame(const std::string& levelNumber) {
  analytics().Progression(engine::ProgressionStatus::Start, levelNumber);
}

void AnalyticsCaller::ReportFailMiniGame(const std::string& levelNumber) {
  analytics().Progression(engine::ProgressionStatus::Fail, levelNumber);
}

void AnalyticsCaller::ReportPrgressLevelComplete(const std::string& levelNumber) {
  analytics().Progression(engine::ProgressionStatus::Complete, levelNumber);
}

void AnalyticsCaller::RaiseErrorEvent(const std::string& message) {
  analytics().ErrorEvent(engine::ErrorSeverity::Error, message);
}

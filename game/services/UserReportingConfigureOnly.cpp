/*
 * Asks the world's shared problem reports whether they are configured first, so an earlier setup
 * is left alone.
 */
#include "game/services/UserReportingConfigureOnly.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"

void UserReportingConfigureOnly::OnStart() {
  engine::ProblemReports& reports = world().Service<engine::Services>().problemReports();
  if (!reports.configured()) reports.Configure();
}

/*
 * Registers the score label and the scoring zone by name. Scoring exposes no fields, because it
 * finds its label itself; the points named in the descriptions repeat those in PointsCounter's
 * colour table and must change with them.
 */
#include "game/minigames/colourballs/RegisterColourBallComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/minigames/colourballs/PointsCounter.h"
#include "game/minigames/colourballs/Scoring.h"

void RegisterColourBallComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<Scoring>("Scoring");
  registry.Register<PointsCounter>("PointsCounter")
      .Field("redPrefab", &PointsCounter::redPrefab, "template of a red ball (2 points)")
      .Field("bluePrefab", &PointsCounter::bluePrefab, "template of a blue ball (5 points)")
      .Field("orangePrefab", &PointsCounter::orangePrefab, "template of an orange ball (10 points)")
      .Field("scoreSound", &PointsCounter::scoreSound, "played for each ball that scores");
}

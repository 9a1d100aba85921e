#include "game/services/CloudServices.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

void CloudServices::OnCreate() {
  if (Instance && Instance.get() != this) {
    world().Destroy(object());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(object());
}

void CloudServices::SumbitScoreToLeaderboard(int score) {
  engine::Log::Info("CloudServices: submit score " + std::to_string(score));
}

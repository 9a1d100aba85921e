#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The cloud achievements and leaderboard. For now a submission only writes a log line; the
// service issue connects it to the cloud games service.
class CloudServices : public engine::Component {
 public:
  static inline engine::Ref<CloudServices> Instance;

  void OnCreate() override;
  void SumbitScoreToLeaderboard(int score);
};

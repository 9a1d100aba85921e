#pragma once

#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class CanvasGroup;
class World;
}  // namespace engine

// The fades of the wheel's screen: `group`'s alpha from `from` to `to` over `duration` seconds
// of unscaled time, so they run while the game is paused.
engine::Sequence FadeCanvasGroup(engine::World& world, engine::Ref<engine::CanvasGroup> group,
                                 float from, float to, float duration);

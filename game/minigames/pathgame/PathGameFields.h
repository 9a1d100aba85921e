/*
 * Holds the field lists that the path games have in common, as templates over the concrete
 * component type. The caller registers its type and passes in the builder, and the template adds
 * the shared fields and handlers to it. Descriptions that differ between games come in as
 * arguments. The templates ask for no base class, only for members with the names used here.
 */
#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/path/Path.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/pathgame/PathLetterGame.h"
#include "game/minigames/pathgame/SidewaysSteering.h"
#include "game/minigames/pathgame/SteeringCollider.h"

namespace com::Orblin::Verdanta::MiniGames {

// The authored fields both path games share, registered under each game's own type names.

template <class M>
void PathLetterGameFields(engine::ComponentTypeBuilder<M> builder, const char* player,
                          const char* path) {
  // The letters' places, the word and the target count are worked out at the start of a run and
  // are not offered. The two handlers differ in shape: LeterCollected needs the letter as a
  // string, playGoodparticle takes nothing.
  builder.Field("Player", &M::Player, player)
      .Field("path", &M::path, path)
      .Field("modelMAt", &M::modelMAt, "material of every letter model")
      .Field("letters", &M::letters, "letter model template by letter key")
      .Field("endConfetti", &M::endConfetti, "played at the win")
      .Field("offset", &M::offset, "added to every letter's place")
      .Handler("LeterCollected", &M::LeterCollected)
      .Handler("playGoodparticle", &M::playGoodparticle);
}

// Member pointers are taken from C, so a steering type that lacks one of these five members fails
// to compile.
template <class C>
void SidewaysSteeringFields(engine::ComponentTypeBuilder<C> builder, const char* steered) {
  builder
      .Field("ClamedDistance", &C::ClamedDistance, "lower and upper limit of the sideways target")
      .Field("smoothTime", &C::smoothTime, "seconds of the sideways smoothing")
      .Field("targetomove", &C::targetomove, steered)
      .Field("levelManager", &C::levelManager, "the game")
      .Field("mainCamera", &C::mainCamera, "the main camera when empty");
}

template <class P>
void SteeringColliderFields(engine::ComponentTypeBuilder<P> builder) {
  // The collider's one authored link, to the steering component it belongs with.
  builder.Field("controller", &P::controller, "the steering");
}

}  // namespace com::Orblin::Verdanta::MiniGames

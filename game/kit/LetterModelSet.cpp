/*
 * Shows each letter by naming a mesh after its key; Dress uses the MeshFilter unchecked because
 * LetterSet::OnCreate stops first when MissingPart reports it absent.
 */
#include "game/kit/LetterModelSet.h"

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"

namespace com::Orblin::Verdanta::MiniGames {

const char* LetterModelSet::MissingPart(const engine::Object& model) const {
  return model.GetComponent<engine::MeshFilter>() ? nullptr : "MeshFilter";
}

void LetterModelSet::Dress(engine::Object& copy, const std::string& key) const {
  copy.GetComponent<engine::MeshFilter>()->mesh = engine::MeshAsset{key, nullptr};
}

}  // namespace com::Orblin::Verdanta::MiniGames

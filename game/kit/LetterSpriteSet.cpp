/*
 * Gives each letter the sprite named by its key and fits its collider, relying on
 * LetterSet::OnCreate to have checked for the SpriteRenderer through MissingPart.
 */
#include "game/kit/LetterSpriteSet.h"

#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace com::Orblin::Verdanta::MiniGames {

const char* LetterSpriteSet::MissingPart(const engine::Object& model) const {
  return model.GetComponent<engine::SpriteRenderer>() ? nullptr : "SpriteRenderer";
}

void LetterSpriteSet::Dress(engine::Object& copy, const std::string& key) const {
  auto* renderer = copy.GetComponent<engine::SpriteRenderer>();
  // Assigned before the size is read below; otherwise the collider would be fitted to the
  // template's picture.
  renderer->sprite = engine::SpriteAsset::Named(key);
  auto* collider = copy.GetComponent<engine::BoxCollider2D>();
  if (!collider) return;
  // The collider must fit the picture now, before any physics step sees the letter.
  if (const auto& sprite = renderer->GetSprite()) collider->SetSize(sprite->worldSize());
}

}  // namespace com::Orblin::Verdanta::MiniGames

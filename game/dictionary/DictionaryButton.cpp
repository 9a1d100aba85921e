/*
 * Replaces the open panel, if there is one, with a new copy of the template.
 */
#include "game/dictionary/DictionaryButton.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void DictionaryButton::OndictionaryButtonPressed() {
  // Runs before the template check, so a press without a template still closes the open panel.
  if (engine::Object* open = dictionary.get()) world().Destroy(*open);
  const engine::Object* prefab = dectionaryPrefab.get();
  if (!prefab) {
    engine::Log::Error("DictionaryButton: \"" + object().Path() + "\" has no dictionary template");
    return;
  }
  engine::Object& copy = world().Instantiate(*prefab, parentHolder.get());
  copy.SetActive(true);
  dictionary = &copy;
}

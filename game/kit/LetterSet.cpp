/*
 * Fills the mini-game's letter map from one template, letting the derived set check that template
 * once before it dresses each copy.
 */
#include "game/kit/LetterSet.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/kit/LetterGame.h"

namespace com::Orblin::Verdanta::MiniGames {

void LetterSet::OnCreate() {
  const Core::CopticDatabase* content = levelManager ? levelManager->content() : nullptr;
  if (!content) return;
  if (!model) {
    engine::Log::Error(object().Path() + ": the letter template (model) is not set");
    return;
  }
  if (const char* missing = MissingPart(*model)) {
    engine::Log::Error(object().Path() + ": the letter template (model) needs a " +
                       std::string(missing));
    return;
  }
  auto& letters = levelManager->letters;
  for (const auto& entry : content->letters) {
    // An entry listed without a model also counts as present and stays as it is.
    if (letters.contains(entry.key)) continue;
    engine::Object& copy = world().Instantiate(*model, &transform());
    // Copies stay inactive because they are templates themselves; MakeLetter copies and activates
    // them.
    copy.SetActive(false);
    copy.SetName(entry.key);
    Dress(copy, entry.key);
    letters[entry.key].letterModel = copy;
  }
}

}  // namespace com::Orblin::Verdanta::MiniGames

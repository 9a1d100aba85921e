#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localization/LocalizedText.h"

namespace engine {
class Object;
class TextLabel;
class World;
}  // namespace engine

// A sum only a grown-up is expected to work out, asked before the game hands the child to the
// outside world (a web page, the store, a share). Lives on the root of its panel template; each
// question is a fresh copy of the panel, gone once answered or closed.
class ParentalGate : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::TextLabel> questionText;
  engine::Ref<engine::TextLabel> answerText;
  // Per language, the question with "{0}" and "{1}" where the two numbers go.
  std::vector<Varnox::Localization::LocalizedTextLocal> questionFormats;

  // Shows a copy of `gateTemplate` at the top level; `passed` runs once, after a right answer.
  // Without a template nothing is shown and `passed` never runs: a missing gate keeps the door
  // shut. Returns the gate shown, or null.
  static ParentalGate* Ask(engine::World& world, const engine::Ref<engine::Object>& gateTemplate,
                           std::function<void()> passed);

  void OnStart() override;

  // The number pad's handlers.
  void PressDigit(int digit);
  void Erase();
  void Close();

  int answer() const { return first_ + second_; }

 private:
  void NewQuestion();
  void ShowEntry();
  std::string QuestionFormat() const;

  std::function<void()> passed_;
  int first_ = 0;
  int second_ = 0;
  std::string entry_;
};

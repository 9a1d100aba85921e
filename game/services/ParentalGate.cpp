/*
 * Shows a two-number sum and runs a stored action only when the typed digits match it. Ask copies
 * the panel template and gives the copy its action; the copy draws its own numbers on start.
 * Digits gather in a text entry that is judged as soon as it is as long as the answer, without a
 * confirm button. A wrong answer brings a new sum, while a right one removes the panel and runs
 * the action.
 */
#include "game/services/ParentalGate.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"

namespace {

// Two-digit sums: quick for a grown-up, out of reach for the three- to eight-year-olds who play.
constexpr int kLowestTerm = 12;
// Sums run from 24 to 98, so the answer has two digits.
constexpr int kHighestTerm = 49;

std::string ReplaceAll(std::string text, std::string_view placeholder, const std::string& value) {
  // The search resumes after the inserted value, so text just put in is not scanned again.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

ParentalGate* ParentalGate::Ask(engine::World& world,
                                const engine::Ref<engine::Object>& gateTemplate,
                                std::function<void()> passed) {
  if (!gateTemplate) {
    engine::Log::Error("ParentalGate: no gate template is set; the action stays closed");
    return nullptr;
  }
  engine::Object& copy = world.Instantiate(*gateTemplate);
  copy.SetActive(true);
  auto* gate = copy.GetComponent<ParentalGate>();
  if (!gate) {
    engine::Log::Error("ParentalGate: the template \"" + gateTemplate->name() +
                       "\" has no ParentalGate on its root; the action stays closed");
    world.Destroy(copy);
    return nullptr;
  }
  gate->passed_ = std::move(passed);
  return gate;
}

void ParentalGate::OnStart() {
  NewQuestion();
}

void ParentalGate::NewQuestion() {
  engine::Random& random = engine::Random::Shared();
  first_ = random.Range(kLowestTerm, kHighestTerm + 1);
  second_ = random.Range(kLowestTerm, kHighestTerm + 1);
  entry_.clear();
  if (engine::TextLabel* label = questionText.get()) {
    label->SetText(ReplaceAll(ReplaceAll(QuestionFormat(), "{0}", std::to_string(first_)), "{1}",
                              std::to_string(second_)));
  }
  ShowEntry();
}

std::string ParentalGate::QuestionFormat() const {
  using Varnox::Localization::LocalizationManager;
  const LocalizationManager* manager = LocalizationManager::Instance.get();
  const std::string local = manager ? manager->GetLocal() : "EN";
  // The wording falls back from the current language to English, then to a plain sum without
  // words.
  if (const auto* found = Varnox::Localization::FindLocal(questionFormats, local))
    return found->text;
  if (const auto* english = Varnox::Localization::FindLocal(questionFormats, "EN"))
    return english->text;
  return "{0} + {1} = ?";
}

void ParentalGate::ShowEntry() {
  if (engine::TextLabel* label = answerText.get()) label->SetText(entry_.empty() ? "?" : entry_);
}

void ParentalGate::PressDigit(int digit) {
  if (digit < 0 || digit > 9) return;
  entry_ += static_cast<char>('0' + digit);
  const std::string expected = std::to_string(answer());
  // For 17 + 25, a 4 waits for more, 42 passes, and 43 draws new numbers.
  if (entry_.size() < expected.size()) {
    ShowEntry();
    return;
  }
  if (entry_ != expected) {
    NewQuestion();
    return;
  }
  // Closed first, so that what opens next (a browser, the share sheet) finds the gate gone.
  std::function<void()> passed = std::move(passed_);
  world().Destroy(object());
  // The local copy keeps the action callable although the gate that held it has been destroyed.
  if (passed) passed();
}

void ParentalGate::Erase() {
  if (!entry_.empty()) entry_.pop_back();
  ShowEntry();
}

void ParentalGate::Close() {
  world().Destroy(object());
}

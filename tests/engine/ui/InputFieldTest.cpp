/*
 * Checks how an input field keeps its text, label and placeholder in step, both when edited by
 * calls and when driven by taps and keys. The fixture builds a field with two child labels, wires
 * them up and collects each reported change in changes_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    RectTransform& box = Box("Field", {0, 0}, {300, 80});
    box.object().AddComponent<Image>();
    field_ = &box.object().AddComponent<InputField>();
    label_ = &Box("Text", {0, 0}, {300, 80}, &box.transform()).object().AddComponent<TextLabel>();
    hint_ = &Box("Hint", {0, 0}, {300, 80}, &box.transform()).object().AddComponent<TextLabel>();
    field_->textComponent = label_;
    field_->placeholder = hint_;
    // Connected last, with the labels already in place, so changes_ starts empty for each test.
    field_->onValueChanged.AddListener([this](std::string text) { changes_.push_back(text); });
  }

  InputField* field_ = nullptr;
  TextLabel* label_ = nullptr;
  TextLabel* hint_ = nullptr;
  std::vector<std::string> changes_;
};

TEST_F(InputFieldTest, EveryChangeIsShownAndReported) {
  field_->SetText("ab");
  field_->SetText("ab");
  field_->Append("c");
  // Three calls give two events, because setting "ab" again changes nothing.
  EXPECT_EQ(changes_, (std::vector<std::string>{"ab", "abc"})) << "no event without a change";
  EXPECT_EQ(label_->text, "abc");
  EXPECT_FALSE(hint_->enabled());
  field_->SetText("");
  EXPECT_TRUE(hint_->enabled()) << "the placeholder shows while empty";
}

TEST_F(InputFieldTest, LimitsAndBackspaceCountCharactersNotBytes) {
  field_->characterLimit = 3;
  // Alfa, vida, gamma in Coptic: three bytes each.
  field_->SetText("\xE2\xB2\x80\xE2\xB2\x82\xE2\xB2\x84\xE2\xB2\x86");
  EXPECT_EQ(field_->text, "\xE2\xB2\x80\xE2\xB2\x82\xE2\xB2\x84");
  field_->Append("x");
  EXPECT_EQ(field_->text, "\xE2\xB2\x80\xE2\xB2\x82\xE2\xB2\x84");
  field_->Backspace();
  EXPECT_EQ(field_->text, "\xE2\xB2\x80\xE2\xB2\x82") << "one whole character goes";
  field_->SetText("\xD8\xA8");  // Arabic beh
  field_->Backspace();
  EXPECT_EQ(field_->text, "");
  // Backspace on an empty field leaves it empty.
  field_->Backspace();
  EXPECT_EQ(field_->text, "");
}

TEST_F(InputFieldTest, ATapFocusesAndKeysEdit) {
  std::string ended;
  field_->onEndEdit.AddListener([&ended](std::string text) { ended = text; });
  field_->SetText("hey");
  // The field is centred on the 1280×720 canvas, so this point is its middle.
  harness_.Tap({640, 360});
  harness_.RunFrames(3);
  ASSERT_TRUE(field_->focused());
  harness_.Key(InputField::kBackspaceKey, true);
  harness_.RunFrames(2);
  // The key is held for both frames but removes a single character.
  EXPECT_EQ(field_->text, "he");
  harness_.Key(InputField::kBackspaceKey, false);
  harness_.Key(InputField::kReturnKey, true);
  harness_.RunFrames(2);
  EXPECT_FALSE(field_->focused());
  EXPECT_EQ(ended, "he");
}

}  // namespace
}  // namespace engine::testing

/*
 * Runs the row of children on the start screen: choosing, adding and deleting a child. The list
 * itself lives in ChildProfiles; Refresh redraws slots, rings and buttons from it, on start, on a
 * change of child and after an action here. Deletion goes from the parental gate through two
 * questions, with question_ holding the step and deleting_ the child.
 */
#include "game/settings/ChildPicker.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/LocalCode.h"
#include "game/localization/LocalizationManager.h"
#include "game/profiles/ChildProfiles.h"
#include "game/services/ParentalGate.h"
#include "game/settings/AvatarChangerButton.h"

namespace com::Orblin::Verdanta::Core {
namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  // An unset reference is skipped, so optional parts of the screen may be left out.
  if (engine::Object* found = object.get()) found->SetActive(shown);
}

std::string TextFor(const std::vector<Varnox::Localization::LocalizedTextLocal>& texts) {
  using Varnox::Localization::FindLocal;
  const auto* found = FindLocal(texts, Varnox::Localization::CurrentLocal());
  // Falls back from the current language to the default one, and to empty text when neither has an
  // entry.
  if (!found) found = FindLocal(texts, Varnox::Localization::CurrentDefaultLocal());
  return found ? found->text : "";
}

}  // namespace

void ChildPicker::OnEnable() {
  ChildProfiles::OnChildChanged.Add(this, &ChildPicker::Refresh);
}

void ChildPicker::OnDisable() {
  ChildProfiles::OnChildChanged.Remove(this, &ChildPicker::Refresh);
}

void ChildPicker::OnStart() {
  // Stops at the shorter list, so a picture without an image, or the reverse, is ignored.
  for (size_t i = 0; i < pictureImages.size() && i < pictures.size(); ++i) {
    if (engine::Image* image = pictureImages[i].get())
      image->sprite = engine::SpriteAsset::Named(pictures[i]);
  }
  for (const Caption& caption : captions) {
    if (caption.label) caption.label->SetText(TextFor(caption.locals));
  }
  Show(picturePanel, false);
  Show(confirmPanel, false);
  Refresh();
}

engine::SpriteAsset ChildPicker::PictureOf(int childId) {
  const ChildProfile* child = ChildProfiles::Of(world()).Find(childId);
  // A picture picked when the child was added wins; without one, the stored boy or girl choice
  // decides.
  if (child && !child->picture.empty()) return engine::SpriteAsset::Named(child->picture);
  return AvatarChangerButton::IsBoy(world(), childId) ? boyPicture : girlPicture;
}

void ChildPicker::Refresh() {
  const ChildProfiles& profiles = ChildProfiles::Of(world());
  const auto& children = profiles.children();
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool used = i < children.size();
    // Slots follow the order of the children, and a slot past the last child is hidden.
    Show(slots[i], used);
    if (!used) continue;
    const int id = children[i].id;
    if (i < slotPictures.size() && slotPictures[i]) slotPictures[i]->sprite = PictureOf(id);
    if (i < slotRings.size())
      Show(slotRings[i], profiles.current() && profiles.current()->id == id);
  }
  Show(addButton, !profiles.full());
  Show(deleteButton, !children.empty());
  Arrange(children.size(), !profiles.full());
}

// The children's pictures and the add button side by side, centred, the delete button after.
void ChildPicker::Arrange(size_t childCount, bool canAdd) {
  std::vector<engine::Object*> row;
  for (size_t i = 0; i < childCount && i < slots.size(); ++i) row.push_back(slots[i].get());
  if (canAdd) row.push_back(addButton.get());
  if (childCount > 0) row.push_back(deleteButton.get());
  // Half the row's width to the left of centre. Two children with the add and delete buttons make
  // four entries, so at a spacing of 116 they sit at -174, -58, 58 and 174.
  const float first = -spacing * static_cast<float>(row.size() - 1) / 2;
  for (size_t i = 0; i < row.size(); ++i) {
    // A missing object still takes its place in the row and leaves a gap, so the others do not
    // shift.
    auto* place = row[i] ? row[i]->GetComponent<engine::RectTransform>() : nullptr;
    if (place) place->SetAnchoredX(first + spacing * static_cast<float>(i));
  }
}

void ChildPicker::Choose(int slot) {
  ChildProfiles& profiles = ChildProfiles::Of(world());
  // The index comes from authored button data, so one with no child behind it is ignored.
  if (slot < 0 || static_cast<size_t>(slot) >= profiles.children().size()) return;
  profiles.Choose(profiles.children()[static_cast<size_t>(slot)].id);
  Refresh();
}

void ChildPicker::OpenPictures() {
  Show(picturePanel, true);
}

void ChildPicker::ClosePictures() {
  Show(picturePanel, false);
}

void ChildPicker::PickPicture(int index) {
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
  ClosePictures();
  // The child is added with an empty name; the picture is what tells the children apart here.
  ChildProfiles::Of(world()).Add("", pictures[static_cast<size_t>(index)]);
  Refresh();
}

// The child playing when the grown-up asked is the one the questions are about, whoever is
// tapped meanwhile.
void ChildPicker::AskToDelete() {
  const ChildProfile* child = ChildProfiles::Of(world()).current();
  if (!child) return;
  const int id = child->id;
  ParentalGate::Ask(world(), parentalGate, [this, id] {
    // Set only after a right answer, so closing the gate leaves the earlier state untouched.
    deleting_ = id;
    Ask(1);
  });
}

void ChildPicker::Ask(int question) {
  question_ = question;
  if (confirmText) confirmText->SetText(TextFor(question == 1 ? firstQuestion : secondQuestion));
  if (confirmPicture) confirmPicture->sprite = PictureOf(deleting_);
  Show(confirmPanel, true);
}

void ChildPicker::Confirm() {
  // The first yes only moves on to question 2; the second one deletes. With no question open,
  // question_ is 0 and the press does nothing.
  if (question_ == 1) {
    Ask(2);
    return;
  }
  if (question_ != 2) return;
  // Resets the step and hides the panel before the removal, so a further press cannot delete
  // again. deleting_ is not cleared, and the lines below still need it.
  Cancel();
  ChildProfiles::Of(world()).Remove(deleting_);
  engine::Log::Info("ChildPicker: child " + std::to_string(deleting_) + " was deleted");
  Refresh();
}

void ChildPicker::Cancel() {
  question_ = 0;
  Show(confirmPanel, false);
}

}  // namespace com::Orblin::Verdanta::Core

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/sequence/Behaviour.h"
#include "game/localization/LocalizedText.h"

namespace engine {
class Image;
class Object;
class TextLabel;
}  // namespace engine

namespace com::Orblin::Verdanta::Core {

// The start screen's "who is playing": the picture of each child, the one playing ringed, a tap
// on another makes them the one playing. The add button opens a set of pictures; the one a
// child taps adds them with it. The grown-ups' button deletes the child playing, behind the
// parental gate and then two questions, each showing the child's picture.
class ChildPicker : public engine::Behaviour {
 public:
  // A label of the picker's panels with its text per language. The start screen is shown before
  // the first launch has chosen a language, so the texts follow the current language with
  // its default, never an unset one.
  struct Caption {
    engine::Ref<engine::TextLabel> label;
    std::vector<Varnox::Localization::LocalizedTextLocal> locals;
    template <class V>
    void VisitFields(V& visit) {
      visit("label", label);
      visit("locals", locals);
    }
  };

  // Authored: one slot per child the device keeps, in order, each a button calling
  // `Choose(index)` with a picture and a ring.
  std::vector<engine::Ref<engine::Object>> slots;
  std::vector<engine::Ref<engine::Image>> slotPictures;
  std::vector<engine::Ref<engine::Object>> slotRings;
  engine::Ref<engine::Object> addButton;
  engine::Ref<engine::Object> deleteButton;
  // The row is laid out centred, this far from one button to the next: the children, then the
  // add button, then the delete button.
  float spacing = 116;
  // The pictures a child chooses from (sprite names), shown on `pictureImages` in order; the
  // buttons call `PickPicture(index)`.
  std::vector<std::string> pictures;
  std::vector<engine::Ref<engine::Image>> pictureImages;
  engine::Ref<engine::Object> picturePanel;
  // A child kept from before there were pictures shows their boy or girl avatar.
  engine::SpriteAsset boyPicture;
  engine::SpriteAsset girlPicture;
  // The deletion's two questions, per language, on one panel.
  engine::Ref<engine::Object> confirmPanel;
  engine::Ref<engine::Image> confirmPicture;
  engine::Ref<engine::TextLabel> confirmText;
  std::vector<Varnox::Localization::LocalizedTextLocal> firstQuestion;
  std::vector<Varnox::Localization::LocalizedTextLocal> secondQuestion;
  engine::Ref<engine::Object> parentalGate;
  std::vector<Caption> captions;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void Choose(int slot);
  void OpenPictures();
  void ClosePictures();
  void PickPicture(int index);
  void AskToDelete();
  // The confirmation panel's buttons.
  void Confirm();
  void Cancel();

 private:
  void Refresh();
  void Arrange(size_t childCount, bool canAdd);
  engine::SpriteAsset PictureOf(int childId);
  void Ask(int question);

  // 0: no question showing; 1 or 2: the question showing, about `deleting_`.
  int question_ = 0;
  int deleting_ = 0;
};

}  // namespace com::Orblin::Verdanta::Core

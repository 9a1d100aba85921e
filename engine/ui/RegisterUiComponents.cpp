/*
 * Describes the UI component types to the global registry, so that authored data can name them,
 * fill them in and wire them up. Each Register call starts a type, and the chained Field and
 * Handler calls add a name with a member pointer. Fields are plain data members, so writing one
 * through its pointer runs no setter; handlers are methods that authored callbacks can call. The
 * strings are the names that data uses, so renaming one breaks data written with the old name.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ObjectActivator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiBlocker.h"
#include "engine/ui/UiTweens.h"

namespace engine {
namespace {

// Adds what Image and TextLabel share, so both offer the same names and texts. The builder comes
// by reference, so the fields land on the caller's type. For Image, `&T::color` is a pointer to a
// member of Graphic, the base that declares it, and Field has to accept that.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& type) {
  type.Field("color", &T::color, "multiplies the picture or text; alpha fades it")
      .Field("raycastTarget", &T::raycastTarget, "whether touches stop here");
}

}  // namespace

void RegisterUiComponents() {
  ComponentRegistry& registry = ComponentRegistry::Global();
  // An anchoredPosition or size written through these fields reaches the Transform at the next
  // Sync, not at once as with the setters.
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin, "lower-left anchor, fractions of the parent")
      .Field("anchorMax", &RectTransform::anchorMax, "upper-right anchor, fractions of the parent")
      .Field("anchoredPosition", &RectTransform::anchoredPosition,
             "the pivot's offset from the anchors")
      .Field("sizeDelta", &RectTransform::sizeDelta, "size beyond the anchors' span")
      .Field("pivot", &RectTransform::pivot, "the box's own origin, fractions of its size");
  registry.Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder, "canvases draw in increasing order")
      .Field("overrideSorting", &Canvas::overrideSorting,
             "a canvas under another one draws in its own order");
  // A resolution half the screen's in both directions gives a factor of 2 whatever the match; one
  // that is zero or negative gives 1.
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution, "the layout's screen")
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
             "0 fits the width, 1 the height");
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha, "multiplies every graphic below")
      .Field("interactable", &CanvasGroup::interactable, "off turns the buttons below off")
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, "off lets touches pass through");
  // Held in a variable because GraphicFields needs a named builder to refer to.
  auto image = registry.Register<Image>("Image");
  GraphicFields(image);
  // `type`, `fillMethod` and `fillOrigin` are enums authored as numbers, so reordering their
  // values changes what existing data means. `fillAmount` does not pass through SetFillAmount
  // here, so its range is enforced when drawing.
  image.Field("sprite", &Image::sprite, "the sprite's name; none draws the colour")
      .Field("type", &Image::type, "0 simple, 1 sliced, 2 filled")
      .Field("border", &Image::border, "sliced borders in sprite pixels: left, bottom, right, top")
      .Field("fillMethod", &Image::fillMethod, "0 horizontal, 1 vertical, 2 radial")
      .Field("fillAmount", &Image::fillAmount, "the part shown, 0..1")
      .Field("fillOrigin", &Image::fillOrigin, "0 bottom, 1 right, 2 top, 3 left")
      .Field("fillClockwise", &Image::fillClockwise, "radial fills sweep clockwise");
  auto label = registry.Register<TextLabel>("TextLabel");
  GraphicFields(label);
  label.Field("text", &TextLabel::text, "UTF-8; Arabic reads right to left by itself")
      .Field("fontSize", &TextLabel::fontSize, "pixels per em")
      .Field("alignment", &TextLabel::alignment, "TopStart .. BottomEnd")
      .Field("wrap", &TextLabel::wrap, "break lines at the box's width")
      .Field("lineSpacing", &TextLabel::lineSpacing, "multiple of the natural line height")
      .Field("outlineWidth", &TextLabel::outlineWidth, "pixels; 0 for none")
      .Field("outlineColor", &TextLabel::outlineColor, "the outline's colour")
      .Field("direction", &TextLabel::direction, "0 automatic, 1 left to right, 2 right to left");
  // `onClick` holds what a click calls, while Press lets another callback set off the same thing
  // as a click.
  registry.Register<Button>("Button")
      .Field("interactable", &Button::interactable, "off ignores taps and shows disabledColor")
      .Field("targetGraphic", &Button::targetGraphic, "tinted by the state; its own by default")
      .Field("normalColor", &Button::normalColor, "tint at rest")
      .Field("pressedColor", &Button::pressedColor, "tint while held")
      .Field("disabledColor", &Button::disabledColor, "tint while not interactable")
      .Field("onClick", &Button::onClick, "called on each click")
      .Handler("Press", &Button::Press);
  registry.Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content, "the RectTransform that moves")
      .Field("viewport", &ScrollView::viewport,
             "the window onto it; the scroll view's own box if none")
      .Field("horizontal", &ScrollView::horizontal, "scrolls left and right")
      .Field("vertical", &ScrollView::vertical, "scrolls up and down")
      .Field("elastic", &ScrollView::elastic, "springs back past the edges instead of stopping")
      .Field("elasticity", &ScrollView::elasticity, "seconds to spring back")
      .Field("inertia", &ScrollView::inertia, "glides on after a drag")
      .Field("decelerationRate", &ScrollView::decelerationRate, "speed left after a second");
  // Padding runs left, right, top, bottom, but Image's border runs left, bottom, right, top: the
  // second number of the Vec4 is the right side here and the bottom there.
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
      .Field("padding", &HorizontalLayoutGroup::padding, "left, right, top, bottom")
      .Field("spacing", &HorizontalLayoutGroup::spacing, "between neighbours")
      .Field("childAlignment", &HorizontalLayoutGroup::childAlignment, "TopStart .. BottomEnd")
      .Field("reverseArrangement", &HorizontalLayoutGroup::reverseArrangement,
             "right to left in sibling order")
      .Field("controlChildWidth", &HorizontalLayoutGroup::controlChildWidth,
             "equal widths filling the row")
      .Field("controlChildHeight", &HorizontalLayoutGroup::controlChildHeight,
             "children as tall as the row");
  // Text written through the field raises no `onValueChanged` and is first shown by OnStart; the
  // SetText handler cuts it to the limit, shows it and reports the change.
  registry.Register<InputField>("InputField")
      .Field("text", &InputField::text, "the starting text")
      .Field("textComponent", &InputField::textComponent, "the label that shows the text")
      .Field("placeholder", &InputField::placeholder, "shown while the text is empty")
      .Field("characterLimit", &InputField::characterLimit, "0 for none")
      .Field("interactable", &InputField::interactable, "off ignores taps")
      .Field("onValueChanged", &InputField::onValueChanged, "called with the new text")
      .Field("onEndEdit", &InputField::onEndEdit, "called with the text when editing ends")
      .Handler("SetText", &InputField::SetText);
  // Registers its colour directly and not through GraphicFields, so `raycastTarget` is not offered
  // for this type.
  registry.Register<UiBlocker>("UiBlocker")
      .Field("color", &UiBlocker::color, "drawn over the whole screen; see-through by default");
  // SetActive takes its state from the binding, so two buttons can open and close a panel; Toggle
  // needs no argument, so one button can do both.
  registry.Register<ObjectActivator>("ObjectActivator")
      .Field("target", &ObjectActivator::target, "the object shown and hidden; this one if unset")
      .Handler("SetActive", &ObjectActivator::SetActive)
      .Handler("Toggle", &ObjectActivator::Toggle);
  // The tween properties go in with the types, so one call sets up both.
  UiTweens::RegisterProperties();
}

}  // namespace engine

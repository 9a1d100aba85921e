/*
 * Opens the store page once the parental gate is passed, or dismisses the panel.
 */
#include "game/services/NewVersion_Panel.h"

#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/services/ParentalGate.h"

void NewVersion_Panel::OnDownloadButtonPressed() {
  engine::Ref<NewVersion_Panel> self = this;
  ParentalGate::Ask(world(), parentalGate, [self] {
    // The panel may be gone by the time the sum is answered.
    if (!self) return;
    self->world().Service<engine::Services>().urlOpener().Open(self->storeLink);
    self->world().Destroy(self->object());
  });
}

void NewVersion_Panel::OnLaterButtonPressed() {
  world().Destroy(object());
}

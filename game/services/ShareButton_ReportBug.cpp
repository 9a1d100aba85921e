/*
 * Starts a share of the store link or opens the problem report page, each from a callback that the
 * parental gate runs after a right answer. Without a gate template neither happens.
 */
#include "game/services/ShareButton_ReportBug.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "game/services/ParentalGate.h"

namespace com::Orblin::Verdanta::Core {

void ShareButton_ReportBug::OnShareButtonPressed() {
  engine::Ref<ShareButton_ReportBug> self = this;
  ParentalGate::Ask(world(), parentalGate, [self] {
    if (self) self->Share();
  });
}

void ShareButton_ReportBug::Share() {
  engine::Services& services = world().Service<engine::Services>();
  engine::ShareRequest request{"Share Quillora", "Lets Play together ",
                               services.device().IsAndroid() ? androidLink : iosLink};
  // The link goes to whatever app the player picks: only an address the opener would open.
  if (!engine::UrlOpener::IsAllowed(request.url)) {
    // A refused link does not stop the share: the title and text still go out, with the address
    // left empty.
    engine::Log::Error("ShareButton_ReportBug: the store link \"" + request.url +
                       "\" is not an https address; shared without it");
    request.url.clear();
  }
  // The callback captures nothing, so it does not depend on this button still existing.
  services.shareSheet().Share(request, [](engine::ShareResult result, const std::string& target) {
    engine::Log::Info("Share result: " + std::string(engine::ToString(result)) +
                      ", selected app: " + target);
  });
}

void ShareButton_ReportBug::OnReportBugPressed() {
  engine::Ref<ShareButton_ReportBug> self = this;
  ParentalGate::Ask(world(), parentalGate, [self] {
    // The button may have been destroyed while the gate was waiting, hence the handle.
    if (self) self->world().Service<engine::Services>().problemReports().Open(self->reportBugLink);
  });
}

}  // namespace com::Orblin::Verdanta::Core

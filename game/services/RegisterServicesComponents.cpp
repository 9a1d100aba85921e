/*
 * Enters the service components into the global component registry under string names, with the
 * fields that data can fill and the methods that can be called by name. One call does it all: each
 * statement registers one type and chains its fields and handlers onto the result, so a chain
 * belongs to the type that opens it. The strings are the names outside data must use, so renaming
 * a C++ member leaves them as they are.
 */
#include "game/services/RegisterServicesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/TextLabel.h"
#include "game/services/AnalyticsCaller.h"
#include "game/services/AndroidNotifications.h"
#include "game/services/CloudServices.h"
#include "game/services/NewVersion_Panel.h"
#include "game/services/ParentalGate.h"
#include "game/services/RemoteConfig_Manager.h"
#include "game/services/ShareButton_ReportBug.h"
#include "game/services/UserReportingConfigureOnly.h"

void RegisterServicesComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<AnalyticsCaller>("AnalyticsCaller")
      .Handler("RaiseErrorEvent", &AnalyticsCaller::RaiseErrorEvent);
  // The star achievements are a compile-time table in the class, so the leaderboard name is the
  // one value exposed here.
  registry.Register<CloudServices>("CloudServices")
      .Field("leaderboard", &CloudServices::leaderboard, "the leaderboard of the star total");
  {
    using C = RemoteConfig_Manager;
    // The braces keep the alias local, which lets a later block reuse the same short name for
    // another type. The two version number members are filled at run time and stay out of the
    // registration.
    registry.Register<C>("RemoteConfig_Manager")
        .Field("androidLink", &C::androidLink, "the game's store page, offered by the panel")
        .Field("iosLink", &C::iosLink, "the game's page in the other store")
        .Field("newVersionCanvasPrefab", &C::newVersionCanvasPrefab,
               "template of the new-version panel (NewVersion_Panel on its root)")
        .Field("userId", &C::userId, "the fetch's user identifier, the same everywhere")
        .Field("versionKey", &C::versionKey, "remote setting with the newest published version");
  }
  registry.Register<NewVersion_Panel>("NewVersion_Panel")
      .Field("storeLink", &NewVersion_Panel::storeLink, "the store page; set when made")
      .Field("parentalGate", &NewVersion_Panel::parentalGate, "gate asked before the store opens")
      .Handler("OnDownloadButtonPressed", &NewVersion_Panel::OnDownloadButtonPressed)
      .Handler("OnLaterButtonPressed", &NewVersion_Panel::OnLaterButtonPressed);
  // The two numbers, the typed entry and the callback are private state of one question, so they
  // are not registered. PressDigit takes the digit as an argument, so one handler can serve the
  // whole number pad.
  registry.Register<ParentalGate>("ParentalGate")
      .Field("questionText", &ParentalGate::questionText, "label of the sum")
      .Field("answerText", &ParentalGate::answerText, "label of the digits typed so far")
      .Field("questionFormats", &ParentalGate::questionFormats,
             "the question per language, \"{0}\" and \"{1}\" for the numbers")
      .Handler("PressDigit", &ParentalGate::PressDigit)
      .Handler("Erase", &ParentalGate::Erase)
      .Handler("Close", &ParentalGate::Close);
  registry.Register<AndroidNotifications>("AndroidNotifications")
      .Field("channelId", &AndroidNotifications::channelId, "the reminder's channel");
  registry.Register<UserReportingConfigureOnly>("UserReportingConfigureOnly");
  {
    using C = com::Orblin::Verdanta::Core::ShareButton_ReportBug;
    // Registered without its namespace, so data uses the short name. Share is private and is not
    // reachable by name.
    registry.Register<C>("ShareButton_ReportBug")
        .Field("reportBugLink", &C::reportBugLink, "web address of the report page")
        .Field("androidLink", &C::androidLink, "store page shared on Android")
        .Field("iosLink", &C::iosLink, "store page shared elsewhere")
        .Field("parentalGate", &C::parentalGate, "gate asked before sharing or the report page")
        .Handler("OnShareButtonPressed", &C::OnShareButtonPressed)
        .Handler("OnReportBugPressed", &C::OnReportBugPressed);
  }
}

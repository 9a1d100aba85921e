/*
 * Compares the running build's version with the one published in the remote settings and shows an
 * update panel when the build is older. OnStart sets the user identifier, then starts a fetch
 * whose completion reports where the settings came from. Only settings from the server lead to a
 * comparison; cached and default ones are just logged. Both version texts must parse before
 * anything is compared, and a failure there ends the check with log lines and no panel.
 */
#include "game/services/RemoteConfig_Manager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/services/NewVersion_Panel.h"
#include "game/services/VersionNumber.h"

namespace {

// A text that is not a version ends the check here, with a line that says which text it was.
std::optional<VersionNumber> ParsedVersion(const std::string& what, const std::string& text) {
  std::optional<VersionNumber> version = VersionNumber::Parse(text);
  if (!version) {
    engine::Log::Info("Version check stopped: " + what + " is \"" + text +
                      "\", not a dotted version of two to four whole numbers");
  }
  return version;
}

}  // namespace

void RemoteConfig_Manager::OnStart() {
  engine::RemoteConfig& config = world().Service<engine::Services>().remoteConfig();
  // Set ahead of the fetch, which is made for this user.
  config.SetUserId(userId);
  // The completion holds the manager by handle: once its scene is gone it finds nobody to
  // call, which is what unsubscribing the handler amounts to.
  engine::Ref<RemoteConfig_Manager> self = this;
  config.Fetch([self](engine::ConfigOrigin origin) {
    // A manager that still exists but is disabled ignores the result as well.
    if (self && self->isActiveAndEnabled()) self->ApplyRemoteSettings(origin);
  });
}

void RemoteConfig_Manager::ApplyRemoteSettings(engine::ConfigOrigin origin) {
  switch (origin) {
    case engine::ConfigOrigin::Remote: {
      engine::Log::Info("New settings loaded this session; update values accordingly.");
      const std::string published =
          world().Service<engine::Services>().remoteConfig().GetString(versionKey, "");
      engine::Log::Info("Ver : " + published);
      // Stored in the member because ValidateVersionNumber reads it from there.
      newVersionNumber = published;
      if (!ValidateVersionNumber()) return;
      break;
    }
    case engine::ConfigOrigin::Cached:
      engine::Log::Info(
          "No settings loaded this session; using cached values from a previous session.");
      break;
    case engine::ConfigOrigin::Default:
      engine::Log::Info("No settings loaded this session; using default values.");
      break;
  }
  engine::Log::Info("New :" + newVersionNumber);
}

bool RemoteConfig_Manager::ValidateVersionNumber() {
  currentVersionNumber = world().Service<engine::Services>().device().buildVersion();
  engine::Log::Info("Current : " + currentVersionNumber);
  const std::optional<VersionNumber> current =
      ParsedVersion("the build's version", currentVersionNumber);
  const std::optional<VersionNumber> published =
      ParsedVersion("the remote setting \"" + versionKey + "\"", newVersionNumber);
  // Both texts are parsed before this test, so if both are malformed each gets its own log line.
  if (!current || !published) return false;
  // A negative result means the build is older; in the log lines below, version1 is the build and
  // version2 the published one.
  const int comparison = current->CompareTo(*published);
  engine::Log::Info(std::to_string(comparison));
  if (comparison > 0) {
    engine::Log::Info("version1 is greater");
  } else if (comparison == 0) {
    engine::Log::Info("versions are equal");
  } else {
    engine::Log::Info("version2 is greater");
    InstantiatePrefab(androidLink);
  }
  return true;
}

void RemoteConfig_Manager::InstantiatePrefab(const std::string& link) {
  if (!newVersionCanvasPrefab) {
    engine::Log::Error("RemoteConfig_Manager: newVersionCanvasPrefab is not set; no panel");
    return;
  }
  engine::Object& panel = world().Instantiate(*newVersionCanvasPrefab);
  panel.SetActive(true);
  if (auto* found = panel.GetComponent<NewVersion_Panel>()) {
    // The link is filled in within the same call that makes the panel, before a player can press
    // its download button.
    found->storeLink = link;
  } else {
    engine::Log::Error("RemoteConfig_Manager: the panel template \"" +
                       newVersionCanvasPrefab->name() + "\" has no NewVersion_Panel on its root");
  }
}

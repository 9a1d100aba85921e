#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
enum class ConfigOrigin;
}  // namespace engine

// Fetches the published settings once when first started and, when they come from the server
// in this run and name a newer version than the running build, offers the store page.
class RemoteConfig_Manager : public engine::Component {
 public:
  // Authored.
  std::string androidLink;
  std::string iosLink;
  engine::Ref<engine::Object> newVersionCanvasPrefab;
  // The fetch's user identifier: the same for every installation, so nothing identifies a child.
  std::string userId = "some-user-id";
  // The remote setting that holds the newest published version.
  std::string versionKey = "android_Version";

  // Run time.
  std::string currentVersionNumber;
  std::string newVersionNumber;

  void OnStart() override;

  void ApplyRemoteSettings(engine::ConfigOrigin origin);
  // False when a version text is not a version: the check (and the fetch report) ends there.
  bool ValidateVersionNumber();
  void InstantiatePrefab(const std::string& link);
};

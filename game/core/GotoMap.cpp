/*
 * Caps the start scene at 60 frames per second and, on the first press, vibrates, fades and loads
 * "Main" in place of the current scene.
 */
#include "game/core/GotoMap.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Vibration.h"

void GotoMap::OnStart() {
  world().clock().SetTargetFrameRate(60);
}

void GotoMap::LoadMap() {
  // Nothing here clears the flag, so presses during the 0.85 s of waits are ignored.
  if (pressed) return;
  pressed = true;
  StartSequence(OpenMap());
}

engine::Sequence GotoMap::OpenMap() {
  Vibration::Vibrate(50);
  co_await engine::WaitSeconds(0.25);
  if (engine::Object* fade = fadeImage.get()) fade->SetActive(true);
  co_await engine::WaitSeconds(0.6);
  world().Service<engine::SceneManager>().LoadSceneAsync("Main", engine::LoadSceneMode::Single);
}

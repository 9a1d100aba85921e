#include "engine/runtime/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gesture/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/RegisterPhysics2DComponents.h"
#include "engine/physics3d/Physics3DComponents.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/Sequencer.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/RegisterVideoComponents.h"

namespace engine {

Engine::Engine(const Options& options) : world_(std::make_unique<World>()) {
  std::shared_ptr<SettingsStore> store =
      options.storeFile ? SettingsStore::Open(*options.storeFile) : SettingsStore::InMemory();
  // Taken before the move below, which leaves the local pointer empty.
  store_ = store.get();
  world_->SetService(std::move(store));
  world_->SetService(std::make_shared<AssetStore>(options.assetRoots));
  input_ = &Input::Install(*world_);
  sequencer_ = &Sequencer::Install(*world_);
  scenes_ = &SceneManager::Install(*world_);
  // Goes into the registry shared by the whole process, not into this world.
  RegisterSceneComponents();
  audio_ = &AudioSystem::Install(*world_, {options.silentAudio});
  if (options.fakeServices) {
    ServiceFakes::Install(*world_);
  } else {
    Services::InstallDesktop(*world_);
  }
  Physics2D::Install(*world_);
  RegisterPhysics2DComponents();
  PhysicsWorld::Install(*world_);
  RegisterPhysics3DComponents();
  TweenSystem::Install(*world_);
  AnimatorSystem::Install(*world_);
  RegisterAnimationComponents();  // and the tween components
  RegisterPathComponents();
  // The factory runs here, inside the constructor, so whatever it depends on must exist before the
  // Engine is built.
  render_ = &RenderSystem::Install(
      *world_, options.renderer ? options.renderer() : std::make_unique<NullRenderer>(), {});
  RegisterRenderComponents();
  UiSystem::Install(*world_);
  RegisterUiComponents();
  // Fingers that go down on a UI element are not the world's gestures.
  GestureSystem::Install(*world_).SetPointerOverUi([world = world_.get()](Vec2 screen) {
    // Looked up on each call instead of captured; without a UI system no finger counts as being on
    // the UI. The captured world pointer must not be used after the world is destroyed.
    auto* ui = world->FindService<UiSystem>();
    return ui && ui->Raycast(screen) != nullptr;
  });
  RegisterVideoComponents();
}

// The world goes first: its components may still use the services while they are destroyed.
Engine::~Engine() {
  world_.reset();
}

}  // namespace engine

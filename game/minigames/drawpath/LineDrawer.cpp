/*
 * Turns the first finger's touch into a list of floor points held by the line renderer. A press
 * must hit the boy, moves add points, and the lift enables LineFollower, which copies the points
 * in its OnEnable. From then on draw is false and touches are ignored until AllowToReDraw clears
 * the line, called here after a mere tap or by LineFollower when a walk is over.
 */
#include "game/minigames/drawpath/LineDrawer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/hints/SwipeHintImage.h"
#include "game/minigames/drawpath/BoyDrawPath_LevelManager.h"
#include "game/minigames/drawpath/LineFollower.h"

namespace com::Orblin::Verdanta::MiniGames::Tovik {
namespace {
constexpr float kRayLength = 100;
}  // namespace

void LineDrawer::OnStart() {
  // Needs the manager's OnCreate to have run; with an empty reference no touch is taken.
  levelManager = BoyDrawPath_LevelManager::instance;
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
}

// Drawing waits while paused; a lift is taken wherever it happens, so a finger that leaves the
// screen over the word display still ends its path.
void LineDrawer::OnUpdate() {
  if (!levelManager || !levelManager->isPlaying || levelManager->paused || !draw) return;
  const engine::Input* input = world().FindService<engine::Input>();
  if (!input || input->touchCount() == 0) return;
  const engine::Touch& touch = input->GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // A lift during a pause is missed and leaves this set; clearing it keeps a new touch that
      // misses the boy from adding to the old path.
      touchBegan = false;
      if (!OverUi(touch.position)) TouchPressed(touch.position);
      break;
    case engine::TouchPhase::Moved:
      if (touchBegan && !OverUi(touch.position)) TouchMoved(touch.position);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      if (touchBegan) TouchRelease();
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
}

bool LineDrawer::OverUi(engine::Vec2 screen) const {
  engine::UiSystem* ui = world().FindService<engine::UiSystem>();
  return ui && ui->Raycast(screen);
}

bool LineDrawer::RayHit(engine::Vec2 screen, int layers, engine::Vec3& point) const {
  engine::PhysicsWorld* physics = world().FindService<engine::PhysicsWorld>();
  if (!physics || !mainCamera) return false;
  const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
  const auto hit =
      physics->Raycast(ray.origin, ray.direction, kRayLength, static_cast<uint32_t>(layers));
  if (!hit) return false;
  point = hit->point;
  return true;
}

void LineDrawer::TouchPressed(engine::Vec2 pos) {
  engine::Vec3 onBoy;
  if (!RayHit(pos, playerLayer, onBoy) || !lineRenderer) return;
  // The ray meets the boy's body, so his authored start point is preferred as the first point; the
  // hit serves only without one.
  lastPos = startPoint ? startPoint->position() : onBoy;
  lineRenderer->SetPositions({lastPos});
  positionsCount = 1;
  touchBegan = true;
}

void LineDrawer::TouchMoved(engine::Vec2 pos) {
  engine::Vec3 onFloor;
  // Measured from the last point kept: with the threshold at 0.1, floor points 0.05 and then 0.12
  // away from it add only the second.
  if (RayHit(pos, targetLayer, onFloor) && (onFloor - lastPos).Magnitude() > drawThreshold)
    UpdateLine(onFloor);
}

void LineDrawer::UpdateLine(const engine::Vec3& pos) {
  lastPos = pos;
  // Needs a renderer: TouchPressed sets touchBegan only when there is one, and no move gets here
  // without that flag.
  lineRenderer->positions.push_back(pos);
  positionsCount = lineRenderer->positionCount();
}

// A path needs two points to walk; a tap on the boy only clears it for another try.
void LineDrawer::TouchRelease() {
  touchBegan = false;
  if (positionsCount < 2 || !lineFollower) {
    AllowToReDraw();
    return;
  }
  // The walk starts from LineFollower's OnEnable, so the component has to be off until now.
  lineFollower->SetEnabled(true);
  draw = false;
  // The hint has shown its gesture once it is made.
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->StopHand();
}

void LineDrawer::AllowToReDraw() {
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  positionsCount = 0;
  draw = true;
}

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/math/Vec4.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenStep.h"

namespace engine {

class TweenSystem;

// A named animation authored in scene data ("Show", "Hide", a hit wobble): its steps play
// together, each with its own delay, and game code restarts it by name. In scene data:
//   { "type": "TweenAnimation", "fields": { "id": "Show", "realTime": true,
//     "steps": [ { "property": "localScale", "from": [0, 0, 0], "to": [1, 1, 1],
//                  "duration": 0.4, "ease": "OutBack" } ] } }
// Steps without "from" start from the value read the first time the animation plays, and every
// restart goes back there, so a restart always replays the same motion. The animation stops
// when the component is disabled and dies with it or with any target.
class TweenAnimation : public Component {
 public:
  std::string id;
  std::vector<TweenStep> steps;
  bool playOnEnable = false;
  // Plays in real time, so it runs while the game is paused (pause menus).
  bool realTime = false;
  // When every step has ended; steps with infinite loops are not waited for.
  Callbacks<> onComplete;

  // Plays from the start, whatever it was doing.
  void Restart();
  // Resumes when paused, starts when not playing, otherwise does nothing.
  void Play();
  void Pause();
  // Stops where it is.
  void Stop();
  // Jumps every step to its end.
  void Complete();
  bool isPlaying() const;

  // The same on every TweenAnimation with that id on this component's object.
  void RestartById(const std::string& animationId);
  void PlayById(const std::string& animationId);
  void PauseById(const std::string& animationId);

  // Restarts every TweenAnimation with `animationId` on `object` (and its children when asked);
  // returns how many.
  static int RestartAll(Object& object, std::string_view animationId, bool includeChildren = false);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Start();
  Tween* MakeStep(size_t index, TweenSystem& tweens);
  template <class F>
  void ForEachWithId(std::string_view animationId, F&& call);

  std::vector<TweenHandle> running_;
  std::vector<std::optional<Vec4>> startValues_;
  bool paused_ = false;
};

}  // namespace engine

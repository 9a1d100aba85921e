#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that finishes on a later frame (a scene load); sequences can wait for it. Copies
// share one state.
class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}

  bool isDone() const { return state_->done; }
  // False when it finished without doing its work (a scene that failed to load).
  bool succeeded() const { return state_->done && state_->succeeded; }
  float progress() const { return state_->progress; }
  // Called once, on the main thread, when it finishes (at once when already finished).
  void OnCompleted(std::function<void()> callback) const;

  // For whoever runs the operation.
  void SetProgress(float progress) const { state_->progress = progress; }
  void Complete(bool succeeded = true) const;

 private:
  struct State {
    bool done = false;
    bool succeeded = false;
    float progress = 0;
    std::vector<std::function<void()>> completed;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine

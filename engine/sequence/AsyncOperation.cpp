/*
 * Finishes an operation once for all its copies and runs its callbacks, or runs a late callback at
 * once.
 */
#include "engine/sequence/AsyncOperation.h"

#include "engine/core/Callbacks.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
  if (state_->done) {
    GuardedCall("an operation's completion callback", callback);
    return;
  }
  state_->completed.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool succeeded) const {
  if (state_->done) return;
  state_->done = true;
  state_->succeeded = succeeded;
  state_->progress = 1;
  // Held locally, so the list survives a callback that drops the last copy of the operation.
  const auto callbacks = std::move(state_->completed);
  state_->completed.clear();
  for (const auto& callback : callbacks)
    GuardedCall("an operation's completion callback", callback);
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"

namespace engine {

struct HandlerInfo;

// One authored "call this method on that component" entry.
struct CallbackBinding {
  Ref<Component> target;
  std::string method;
  const HandlerInfo* handler = nullptr;
  // Passed instead of the event's own argument when set.
  Argument argument;
};

// Binds `method` of `target` through the component registry; logs and returns false when the
// target's type has no such handler.
bool BindCallback(std::vector<CallbackBinding>& bindings, Component& target,
                  std::string_view method, Argument argument);
void ReadCallbackBindings(FieldReader& reader, std::vector<CallbackBinding>& bindings);
void RemapCallbackBindings(std::vector<CallbackBinding>& bindings, const CloneMap& clones);
// Calls each binding whose target is still alive; a throwing handler is logged and skipped.
void InvokeCallbackBindings(const std::vector<CallbackBinding>& bindings,
                            const Argument& eventArgument);
void GuardedCall(std::string_view what, const std::function<void()>& call);

// A list of calls made when something happens (a click, a value change): bindings authored in
// scene data plus listeners added from code. Targets that are gone are skipped.
template <class... Args>
class Callbacks {
  static_assert(sizeof...(Args) <= 1, "authored callbacks carry at most one argument");

 public:
  void AddListener(std::function<void(Args...)> listener) {
    listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  bool Bind(Component& target, std::string_view method, Argument argument = {}) {
    return BindCallback(bindings_, target, method, std::move(argument));
  }

  void Invoke(Args... args) const {
    InvokeCallbackBindings(bindings_, Argument(args...));
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot)
      GuardedCall("a callback listener", [&] { listener(args...); });
  }

  size_t bindingCount() const { return bindings_.size(); }
  size_t listenerCount() const { return listeners_.size(); }

  friend void ReadField(FieldReader& reader, Callbacks& callbacks) {
    ReadCallbackBindings(reader, callbacks.bindings_);
  }
  // Listeners added from code belong to the original; the copy keeps only authored bindings.
  friend void RemapField(Callbacks& callbacks, const CloneMap& clones) {
    callbacks.listeners_.clear();
    RemapCallbackBindings(callbacks.bindings_, clones);
  }

 private:
  std::vector<CallbackBinding> bindings_;
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine

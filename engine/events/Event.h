#pragma once

#include <any>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/EventBase.h"

namespace engine {

// Any callable that takes the event's arguments, other than a member function pointer (those are
// added with their object).
template <typename Callable, typename... Args>
concept KeyedHandler = !std::is_member_function_pointer_v<std::decay_t<Callable>> &&
                       std::invocable<std::decay_t<Callable>&, Args...>;

// A multicast event, usually a static member of the class that raises it:
//   static inline engine::Event<bool> OnGamePause{"GameController.OnGamePause"};
//
// A handler is a member function bound to an object, a free function, or any callable added
// under a key object. Adding the same handler twice calls it twice; Remove takes away one
// occurrence, the most recently added.
//
// Invoke calls the handlers in the order they were added, over the list as it stood when the
// dispatch began: the list is immutable and every change makes a new one. So a handler added
// during a dispatch is first called by the next one, and a handler removed during a dispatch is
// still called by this one if it had not run yet. Listeners remove themselves when disabled and
// destroyed objects keep their memory until the end of the frame, so that late call is safe.
//
// A handler that throws is logged with the event's name and the others still run.
template <typename... Args>
class Event : public EventBase {
 public:
  Event() = default;
  explicit Event(std::string name) : EventBase(std::move(name)) {}

  template <typename Target, typename Method>
  requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Target*, Args...>
  void Add(Target* target, Method method) {
    Append(target, method, [target, method](Args... args) { (target->*method)(args...); });
  }

  template <typename Function>
  requires std::is_function_v<Function> && std::invocable<Function*, Args...>
  void Add(Function* function) { Append(nullptr, function, function); }

  template <KeyedHandler<Args...> Callable>
  void Add(const void* key, Callable&& callable) {
    Append(key, std::any(), std::forward<Callable>(callable));
  }

  template <typename Target, typename Method>
  requires std::is_member_function_pointer_v<Method>
  void Remove(Target* target, Method method) {
    RemoveLast([&](const Entry& entry) { return entry.target == target && Holds(entry, method); });
  }

  template <typename Function>
  requires std::is_function_v<Function>
  void Remove(Function* function) {
    RemoveLast([&](const Entry& entry) { return !entry.target && Holds(entry, function); });
  }

  void Remove(const void* key) {
    RemoveLast(
        [&](const Entry& entry) { return entry.target == key && !entry.method.has_value(); });
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const List> snapshot = handlers_;
    for (const Entry& entry : *snapshot) Call(entry, args...);
  }

  bool HasHandlers() const { return !handlers_->empty(); }
  int HandlerCount() const { return static_cast<int>(handlers_->size()); }
  void Clear() { handlers_ = std::make_shared<const List>(); }

 private:
  struct Entry {
    const void* target;  // the bound object or the key; null for a free function
    std::any method;     // the member or free function pointer; empty for a keyed callable
    std::function<void(Args...)> call;
  };
  using List = std::vector<Entry>;

  template <typename Pointer>
  static bool Holds(const Entry& entry, Pointer pointer) {
    const Pointer* held = std::any_cast<Pointer>(&entry.method);
    return held && *held == pointer;
  }

  template <typename Callable>
  void Append(const void* target, std::any method, Callable&& call) {
    auto next = std::make_shared<List>(*handlers_);
    next->push_back(Entry{target, std::move(method), std::forward<Callable>(call)});
    handlers_ = std::move(next);
  }

  template <typename Match>
  void RemoveLast(Match match) {
    const List& current = *handlers_;
    for (auto it = current.rbegin(); it != current.rend(); ++it) {
      if (!match(*it)) continue;
      auto next = std::make_shared<List>(current);
      next->erase(next->begin() + (std::distance(it, current.rend()) - 1));
      handlers_ = std::move(next);
      return;
    }
  }

  void Call(const Entry& entry, Args&... args) const {
    try {
      entry.call(args...);
    } catch (const std::exception& error) {
      ReportHandlerFailure(error.what());
    } catch (...) {
      ReportHandlerFailure("an exception that is not a std::exception");
    }
  }

  std::shared_ptr<const List> handlers_ = std::make_shared<const List>();
};

}  // namespace engine

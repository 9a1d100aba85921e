/*
 * Builds, copies and runs lists of bindings from an event to a component's method. BindCallback
 * adds one from code and ReadCallbackBindings reads them from scene data; both look the handler up
 * in the registry at that point, so a call needs no search by name. Invoking goes through
 * GuardedCall, so one throwing handler does not stop the rest.
 */
#include "engine/core/Callbacks.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

bool BindCallback(std::vector<CallbackBinding>& bindings, Component& target,
                  std::string_view method, Argument argument) {
  const ComponentType* type = ComponentRegistry::Global().Find(target);
  const HandlerInfo* handler = type ? type->FindHandler(method) : nullptr;
  if (!handler) {
    Log::Error("No handler " + target.typeName() + "." + std::string(method) + " to bind on '" +
               target.object().Path() + "'");
    return false;
  }
  bindings.push_back(CallbackBinding{&target, std::string(method), handler, std::move(argument)});
  return true;
}

void ReadCallbackBindings(FieldReader& reader, std::vector<CallbackBinding>& bindings) {
  bindings.clear();
  const size_t count = reader.ArraySize();
  bindings.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    FieldReader& entry = reader.Element(i);
    std::string componentType;
    std::string method;
    Argument argument;
    for (const std::string& member : entry.MemberNames()) {
      if (member == "component") {
        entry.Member(member).Read(componentType);
      } else if (member == "method") {
        entry.Member(member).Read(method);
      } else if (member == "argument") {
        entry.Member(member).Read(argument);
      } else if (member != "target") {
        entry.Member(member).Fail("unknown member of a callback binding");
      }
    }
    // Runs once every object exists, after this loop's locals are gone, so the strings and
    // argument are copied. The list and the entry are held by reference and must stay in place
    // until then.
    entry.Member("target").ReadReference(
        [&bindings, componentType, method, argument, &entry](Object* target) {
          if (!target) return false;
          const ComponentType* type = ComponentRegistry::Global().Find(componentType);
          if (!type) {
            entry.Fail("unknown component type \"" + componentType + "\"");
            // True although it failed: the error is already reported, whereas false would say the
            // object does not fit.
            return true;
          }
          for (const auto& component : target->components()) {
            const Component& candidate = *component;
            // Matches the exact class, not a subclass, and only the first such component is used.
            if (std::type_index(typeid(candidate)) != type->type) continue;
            if (const HandlerInfo* handler = type->FindHandler(method)) {
              bindings.push_back(CallbackBinding{component.get(), method, handler, argument});
            } else {
              entry.Fail(componentType + " has no handler \"" + method + "\"");
            }
            return true;
          }
          return false;
        });
  }
}

void RemapCallbackBindings(std::vector<CallbackBinding>& bindings, const CloneMap& clones) {
  for (CallbackBinding& binding : bindings) {
    // A target outside the copied tree maps to itself and so stays shared with the original.
    if (Component* target = binding.target.get()) binding.target = clones.Map(target);
  }
}

void InvokeCallbackBindings(const std::vector<CallbackBinding>& bindings,
                            const Argument& eventArgument) {
  // A handler may change the list it was called from, so the loop walks a copy. Targets are still
  // checked one by one, as an earlier handler may have destroyed a later one.
  const auto snapshot = bindings;
  for (const CallbackBinding& binding : snapshot) {
    Component* target = binding.target.get();
    if (!target || !binding.handler) continue;
    const Argument& argument =
        std::holds_alternative<std::monostate>(binding.argument) ? eventArgument : binding.argument;
    GuardedCall(target->typeName() + "." + binding.method,
                [&] { binding.handler->invoke(*target, argument); });
  }
}

void GuardedCall(std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error(std::string(what) + " threw: " + error.what());
  } catch (...) {
    Log::Error(std::string(what) + " threw an exception");
  }
}

}  // namespace engine

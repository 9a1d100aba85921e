/*
 * Describes component types at run time: a registered type gets a factory, its frame-call mask,
 * and type-erased closures that read, copy or call its members. Register creates the description
 * and returns a builder, whose chained Field and Handler calls fill it in. The closures capture
 * member pointers and cast the Component they receive down to the registered type without a check,
 * so they must be used only on a component of that type.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Log.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::string help;
  std::function<void(Component&, FieldReader&)> read;
  std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

// A method that authored bindings (button clicks, events) may call, with at most one argument.
struct HandlerInfo {
  std::string name;
  std::function<void(Component&, const Argument&)> invoke;
};

// One description per component type, shared by scene loading, instantiation and checking.
struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  uint8_t frameCalls = 0;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  const FieldInfo* FindField(std::string_view field) const;
  const HandlerInfo* FindHandler(std::string_view handler) const;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // A field the authored data may set; `help` says what it is for.
  template <class C, class M>
  requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, M C::*member,
                                                               std::string help = {}) {
    // The first field of a given name wins, so running the same registration twice adds nothing.
    if (type_.FindField(name)) return *this;
    type_.fields.push_back(
        FieldInfo{std::move(name), std::move(help),
                  [member](Component& component, FieldReader& reader) {
                    ReadValue(reader, static_cast<T&>(component).*member);
                  },
                  [member](const Component& from, Component& to, const CloneMap& clones) {
                    M& copy = static_cast<T&>(to).*member;
                    // Assign first, then remap in place: a copied reference still names the
                    // original's target until RemapValue swaps it for the clone.
                    copy = static_cast<const T&>(from).*member;
                    RemapValue(copy, clones);
                  }});
    return *this;
  }

  template <class C, class... P>
  requires std::is_base_of_v<C, T> &&
      (sizeof...(P) <= 1) ComponentTypeBuilder& Handler(std::string name, void (C::*method)(P...)) {
    if (type_.FindHandler(name)) return *this;
    // Built before name is moved away below, for use in the error line. Type "Door" with handler
    // "Open" gives "Door.Open".
    std::string label = type_.name + "." + name;
    type_.handlers.push_back(HandlerInfo{
        std::move(name), [method, label](Component& component, const Argument& argument) {
          T& target = static_cast<T&>(component);
          // P holds at most one type, so the fold in the else branch makes exactly one Invoke1
          // call.
          if constexpr (sizeof...(P) == 0) {
            (target.*method)();
          } else {
            (Invoke1<P>(target, method, argument, label), ...);
          }
        }});
    return *this;
  }

 private:
  template <class P, class M>
  static void Invoke1(T& target, M method, const Argument& argument, const std::string& label) {
    // A decayed local gives a handler that takes a const reference something to bind to. The
    // parameter type must therefore be default constructible.
    std::decay_t<P> value{};
    if (!ArgumentAs<P>(argument, value)) {
      Log::Error("Handler " + label + " was bound with an argument of the wrong kind");
      return;
    }
    (target.*method)(value);
  }

  // Held by reference, so the description must outlive the builder and stay at its address.
  ComponentType& type_;
};

// Every component type that authored data can name. Types register once, explicitly, from
// their module's registration function.
class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  template <class T>
  ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    // Registering the same C++ type again ignores the new name and returns a builder on the
    // existing description.
    if (ComponentType* existing = FindMutable(typeid(T))) return ComponentTypeBuilder<T>(*existing);
    ComponentType& type =
        types_.emplace_back(ComponentType{std::move(name),
                                          typeid(T),
                                          [] { return std::unique_ptr<Component>(new T()); },
                                          FrameCallsOf<T>(),
                                          {},
                                          {}});
    // The map points at the stored description. emplace keeps an earlier entry of the same name,
    // so the first type to take a name is the one found by it.
    byName_.emplace(type.name, &type);
    byType_.emplace(type.type, &type);
    return ComponentTypeBuilder<T>(type);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  // typeid on a polymorphic reference yields the dynamic type, so an unregistered subclass is not
  // found through its registered base.
  const ComponentType* Find(const Component& component) const { return Find(typeid(component)); }
  // Every registered name, for error messages that list what exists.
  std::vector<std::string> names() const;

 private:
  ComponentType* FindMutable(std::type_index type);

  // A deque keeps its elements in place when more are appended. Both maps and the builders hold
  // addresses into it, which a growing vector would invalidate.
  std::deque<ComponentType> types_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine

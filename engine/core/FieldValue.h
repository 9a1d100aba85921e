/*
 * Chooses at compile time how a field value is read from authored data and how its references are
 * redirected after cloning. ReadValue and RemapValue each go through a chain of type tests, where
 * the first match wins, and recurse into vectors, maps and records. Reading a reference only hands
 * the reader a resolver to run later, while remapping looks the target up in a CloneMap at once.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

// How field values are read from authored data and copied by instantiation. Plain records take
// part by declaring `template <class V> void VisitFields(V& visit)` that calls
// `visit("name", member)` for each member; other types can add `ReadField(FieldReader&, T&)` and
// `RemapField(T&, const CloneMap&)` overloads found by argument-dependent lookup.
namespace engine {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class V>
struct IsOrderedMap<OrderedMap<V>> : std::true_type {};

template <class T>
void ReadValue(FieldReader& reader, T& value);
template <class T>
void RemapValue(T& value, const CloneMap& clones);

namespace detail {

template <class T>
void ReadReference(FieldReader& reader, Ref<T>& value) {
  // The lambda holds a reference to the field itself and runs once every object exists, so the
  // field must stay at its address until then.
  reader.ReadReference([&value](Object* target) {
    if (!target) {
      value = nullptr;
      return true;
    }
    if constexpr (std::is_same_v<T, Object>) {
      value = target;
    } else if constexpr (std::is_same_v<T, Transform>) {
      // The transform is a member of Object and not an entry in its component list, so
      // GetComponent is not the way to reach it.
      value = &target->transform();
    } else {
      value = target->GetComponent<T>();
    }
    // GetComponent gives nullptr when the object lacks such a component; the false result tells
    // the reader that the object does not fit.
    return static_cast<bool>(value);
  });
}

template <class T>
void RemapReference(Ref<T>& value, const CloneMap& clones) {
  T* target = value.get();
  if (!target) return;
  if constexpr (std::is_same_v<T, Object>) {
    value = clones.Map(target);
  } else if constexpr (std::is_same_v<T, Transform>) {
    // CloneMap holds no transforms, so the lookup goes through the owning object. An object
    // outside the copied tree maps to itself, which leaves the reference unchanged.
    value = &clones.Map(&target->object())->transform();
  } else {
    // The map is keyed by Component, so the target is converted to that base for the lookup and
    // the result is cast back to T.
    value = dynamic_cast<T*>(clones.Map(static_cast<Component*>(target)));
  }
}

}  // namespace detail

namespace detail {
using AnyFieldVisitor = decltype([](std::string_view, auto&) {});
}  // namespace detail

// The call is only checked for validity, never run. The do-nothing visitor accepts a member of any
// type, so its own signature does not rule a record out.
template <class T>
concept FieldRecordType = std::is_class_v<T> && requires(T& value, detail::AnyFieldVisitor& visit) {
  value.VisitFields(visit);
};

template <class T>
void ReadValue(FieldReader& reader, T& value) {
  if constexpr (IsRef<T>::value) {
    detail::ReadReference(reader, value);
  } else if constexpr (IsVector<T>::value) {
    const size_t size = reader.ArraySize();
    // Clearing first makes resize create fresh elements, so nothing from an earlier value shows
    // through. Resizing once, before any element is read, keeps element addresses fixed for the
    // reference resolvers.
    value.clear();
    value.resize(size);
    for (size_t i = 0; i < size; ++i) ReadValue(reader.Element(i), value[i]);
  } else if constexpr (IsStringMap<T>::value) {
    value.clear();
    for (const std::string& key : reader.MemberNames()) ReadValue(reader.Member(key), value[key]);
  } else if constexpr (IsOrderedMap<T>::value) {
    value.clear();
    for (const std::string& key : reader.MemberNames()) {
      // Inserts a default value, then reads into it in place. The deque behind the map keeps that
      // address valid as later keys are added.
      ReadValue(reader.Member(key), value.Insert(key, typename T::Entry{}.value));
    }
  } else if constexpr (requires(FieldReader & r) { ReadField(r, value); }) {
    // Before the enum case, so an enumeration may be authored by name.
    ReadField(reader, value);
  } else if constexpr (std::is_enum_v<T>) {
    // Starts from the current value, so a read that leaves number alone also leaves the
    // enumeration unchanged.
    int number = static_cast<int>(value);
    reader.Read(number);
    value = static_cast<T>(number);
  } else if constexpr (requires(FieldReader & r) { r.Read(value); }) {
    reader.Read(value);
  } else {
    static_assert(FieldRecordType<T>, "no way to read this field type from authored data");
    // Every authored member must be one of the record's fields.
    const std::vector<std::string> authored = reader.MemberNames();
    std::set<std::string, std::less<>> known;
    // Members missing from the data keep the value they had. With fields x and y and authored
    // members x and z, x is read, y is untouched and z is reported as unknown.
    auto read = [&](std::string_view name, auto& member) {
      known.emplace(name);
      if (std::find(authored.begin(), authored.end(), name) != authored.end())
        ReadValue(reader.Member(name), member);
    };
    value.VisitFields(read);
    for (const std::string& name : authored) {
      if (!known.contains(name)) reader.Member(name).Fail("unknown field");
    }
  }
}

// A type that matches no branch, such as int, is left as the plain assignment copied it. There is
// no static_assert here as there is in ReadValue, so a type holding references needs a RemapField
// overload or VisitFields to have them redirected.
template <class T>
void RemapValue(T& value, const CloneMap& clones) {
  if constexpr (IsRef<T>::value) {
    detail::RemapReference(value, clones);
  } else if constexpr (IsVector<T>::value) {
    for (auto& element : value) RemapValue(element, clones);
  } else if constexpr (IsStringMap<T>::value) {
    for (auto& element : value) RemapValue(element.second, clones);
  } else if constexpr (IsOrderedMap<T>::value) {
    for (auto& entry : value) RemapValue(entry.value, clones);
  } else if constexpr (requires(const CloneMap& c) { RemapField(value, c); }) {
    RemapField(value, clones);
  } else if constexpr (FieldRecordType<T>) {
    auto remap = [&](std::string_view, auto& member) { RemapValue(member, clones); };
    value.VisitFields(remap);
  }
}

}  // namespace engine

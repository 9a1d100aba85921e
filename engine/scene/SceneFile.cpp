#include "engine/scene/SceneFile.h"

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A whole number as the engine holds it; none when the value is none or too large.
template <class Int>
std::optional<Int> WholeNumber(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<int64_t>();
  if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
    return std::nullopt;
  return static_cast<Int>(number);
}

// A number that fits a float; none for anything else.
std::optional<float> FloatNumber(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(number);
}

// State shared by every reader of one file while it is built.
struct BuildContext {
  BuildContext(std::string file, World& world, const SceneFile::PrefabSource& prefabs)
      : file(std::move(file)), world(world), prefabs(prefabs) {}

  std::string file;
  World& world;
  const SceneFile::PrefabSource& prefabs;
  int errors = 0;
  std::map<int64_t, Object*> objectsById;
  struct PendingReference {
    Json target;
    std::function<bool(Object*)> resolve;
    std::string place;
  };
  std::vector<PendingReference> references;
  std::deque<std::unique_ptr<FieldReader>> readers;

  template <class Reader, class... Args>
  Reader& MakeReader(Args&&... args) {
    auto reader = std::make_unique<Reader>(*this, std::forward<Args>(args)...);
    Reader& result = *reader;
    readers.push_back(std::move(reader));
    return result;
  }

  void Error(const std::string& place, const std::string& message) {
    ++errors;
    Log::Error(file + ": " + place + ": " + message);
  }

  // The prefab source logs a missing or broken prefab itself, naming the place that asks.
  Object* Prefab(const std::string& name, const std::string& place) {
    if (!prefabs) {
      Error(place, "no prefab \"" + name + "\"");
      return nullptr;
    }
    Object* prefab = prefabs(name, file + ": " + place);
    if (!prefab) ++errors;
    return prefab;
  }
};

// Reads one authored value; `place` names it as "Object/Path: Type.field[2].member".
class JsonFieldReader final : public FieldReader {
 public:
  JsonFieldReader(BuildContext& context, const Json* value, std::string place)
      : context_(context), value_(value), place_(std::move(place)) {}

  void Read(bool& value) override {
    if (Check(value_->is_boolean(), "expected true or false")) value = value_->get<bool>();
  }
  void Read(int& value) override { Whole(value); }
  void Read(int64_t& value) override { Whole(value); }
  void Read(float& value) override {
    const auto number = FloatNumber(*value_);
    if (Check(number.has_value(), "expected a number")) value = *number;
  }
  void Read(double& value) override {
    if (Check(value_->is_number(), "expected a number")) value = value_->get<double>();
  }
  void Read(std::string& value) override {
    if (Check(value_->is_string(), "expected a string")) value = value_->get<std::string>();
  }
  void Read(Vec2& value) override {
    float v[2];
    if (Numbers(v, 2, 2)) value = Vec2{v[0], v[1]};
  }
  void Read(Vec3& value) override {
    float v[3];
    if (Numbers(v, 3, 3)) value = Vec3{v[0], v[1], v[2]};
  }
  void Read(Vec4& value) override {
    float v[4];
    if (Numbers(v, 4, 4)) value = Vec4{v[0], v[1], v[2], v[3]};
  }
  // Three numbers are Euler angles in degrees, four a quaternion (x, y, z, w).
  void Read(Quat& value) override {
    float v[4];
    if (!value_->is_array() || value_->size() == 3) {
      if (Numbers(v, 3, 3)) value = Quat::Euler(v[0], v[1], v[2]);
    } else if (Numbers(v, 4, 4)) {
      value = Quat{v[0], v[1], v[2], v[3]}.Normalized();
    }
  }
  // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] in 0..1.
  void Read(Color& value) override {
    if (value_->is_string()) {
      if (auto parsed = Color::FromHex(value_->get<std::string>())) {
        value = *parsed;
      } else {
        Fail("expected a colour like \"#RRGGBB\"");
      }
      return;
    }
    float v[4] = {0, 0, 0, 1};
    if (Numbers(v, 3, 4)) value = Color{v[0], v[1], v[2], v[3]};
  }
  void Read(Argument& value) override {
    if (value_->is_boolean()) {
      value = value_->get<bool>();
    } else if (const auto whole = WholeNumber<int>(*value_)) {
      value = *whole;
    } else if (const auto number = FloatNumber(*value_)) {
      value = *number;
    } else if (value_->is_string()) {
      value = value_->get<std::string>();
    } else if (!value_->is_null()) {
      Fail("expected a boolean, a number or a string, found " + Describe());
    }
  }

  size_t ArraySize() override {
    return Check(value_->is_array(), "expected a list") ? value_->size() : 0;
  }
  FieldReader& Element(size_t index) override {
    return context_.MakeReader<JsonFieldReader>(&(*value_)[index],
                                                place_ + "[" + std::to_string(index) + "]");
  }
  std::vector<std::string> MemberNames() override {
    std::vector<std::string> names;
    if (!Check(value_->is_object(), "expected an object")) return names;
    for (const auto& item : value_->items()) names.push_back(item.key());
    return names;
  }
  FieldReader& Member(std::string_view name) override {
    static const Json kNull;
    const Json* member = &kNull;
    if (value_->is_object()) {
      auto it = value_->find(name);
      if (it != value_->end()) member = &*it;
    }
    return context_.MakeReader<JsonFieldReader>(member, place_ + "." + std::string(name));
  }

  // {"ref": id} names an object of this file, {"prefab": "Name"} a prefab's template, null none.
  void ReadReference(std::function<bool(Object*)> resolve) override {
    if (value_->is_null()) {
      resolve(nullptr);
      return;
    }
    const bool valid = value_->is_object() && value_->size() == 1 &&
                       ((value_->contains("ref") && WholeNumber<int64_t>((*value_)["ref"])) ||
                        (value_->contains("prefab") && (*value_)["prefab"].is_string()));
    if (!Check(valid, "expected {\"ref\": id}, {\"prefab\": \"name\"} or null")) return;
    context_.references.push_back({*value_, std::move(resolve), place_});
  }

  void Fail(std::string_view message) override { context_.Error(place_, std::string(message)); }

 private:
  bool Check(bool ok, const char* message) {
    if (!ok) Fail(std::string(message) + ", found " + Describe());
    return ok;
  }
  bool Numbers(float* out, size_t least, size_t most) {
    const bool shaped = value_->is_array() && value_->size() >= least && value_->size() <= most;
    if (!Check(shaped, least == most ? ("expected " + std::to_string(least) + " numbers").c_str()
                                     : "expected a list of numbers"))
      return false;
    for (size_t i = 0; i < value_->size(); ++i) {
      const auto number = FloatNumber((*value_)[i]);
      if (!Check(number.has_value(), "expected a list of numbers")) return false;
      out[i] = *number;
    }
    return true;
  }
  template <class Int>
  void Whole(Int& value) {
    const auto number = WholeNumber<Int>(*value_);
    if (Check(number.has_value(), "expected a whole number")) value = *number;
  }
  std::string Describe() const {
    std::string text = value_->dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
  }

  BuildContext& context_;
  const Json* value_;
  std::string place_;
};

// The frame every build step stands on: object entries are objects with a string "name", their
// "children", "components" and "overrides" are lists, and each component or override is an
// object with a string "type". A file that breaks it is refused whole, so that nothing half-built
// is left in the world; the values inside are checked as they are read.
class ShapeCheck {
 public:
  // The first fault, as "Object/Path: message"; none when the file has the frame.
  static std::optional<std::string> FirstFault(const Json& objects) {
    ShapeCheck check;
    check.Entries(objects, "", "objects");
    return check.fault_;
  }

 private:
  void Entries(const Json& list, const std::string& parentPath, const std::string& member) {
    for (size_t i = 0; i < list.size() && !fault_; ++i) {
      const Json& entry = list[i];
      const std::string place = Join(parentPath, member + "[" + std::to_string(i) + "]");
      if (!entry.is_object()) {
        Fault(place, "an object entry must be a JSON object");
      } else if (entry.contains("name") && !entry["name"].is_string()) {
        Fault(place, "\"name\" must be a string");
      } else {
        Members(entry, Join(parentPath, entry.value("name", std::string("Object"))));
      }
    }
  }

  void Members(const Json& entry, const std::string& path) {
    for (const char* member : {"components", "overrides"}) {
      if (!List(entry, member, path)) continue;
      const Json& list = entry[member];
      for (size_t i = 0; i < list.size() && !fault_; ++i) {
        if (!list[i].is_object() || !list[i].contains("type") || !list[i]["type"].is_string())
          Fault(path + ": " + member + "[" + std::to_string(i) + "]",
                "expected an object with a string \"type\"");
      }
    }
    if (List(entry, "children", path)) Entries(entry["children"], path, "children");
  }

  // True when the entry has the member and it is a list.
  bool List(const Json& entry, const char* member, const std::string& path) {
    if (fault_ || !entry.contains(member)) return false;
    if (entry[member].is_array()) return true;
    Fault(path, "\"" + std::string(member) + "\" must be a list");
    return false;
  }

  void Fault(const std::string& place, const std::string& message) {
    fault_ = place + ": " + message;
  }

  static std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
  }

  std::optional<std::string> fault_;
};

struct PendingFields {
  Component* component;
  const ComponentType* type;
  const Json* fields;
  std::string place;
};

class Builder {
 public:
  explicit Builder(BuildContext& context) : context_(context) {}

  Object* BuildObject(const Json& entry, Scene& scene, Transform* parent,
                      const std::string& parentPath) {
    const std::string name = entry.value("name", std::string("Object"));
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    Object* object = MakeObject(entry, scene, parent, path);
    if (!object) return nullptr;
    ReadHeader(entry, *object, path);
    if (auto it = entry.find("components"); it != entry.end()) AddComponents(*it, *object, path);
    if (auto it = entry.find("overrides"); it != entry.end())
      OverrideFields(*it, entry, *object, path);
    if (auto it = entry.find("children"); it != entry.end()) {
      for (const Json& child : *it) BuildObject(child, scene, &object->transform(), path);
    }
    return object;
  }

  void ReadFields() {
    for (const PendingFields& pending : pendingFields_) {
      for (const auto& item : pending.fields->items()) {
        const std::string place = pending.place + "." + item.key();
        const FieldInfo* field = pending.type->FindField(item.key());
        if (!field) {
          context_.Error(place, "unknown field of " + pending.type->name);
          continue;
        }
        auto& reader = context_.MakeReader<JsonFieldReader>(&item.value(), place);
        field->read(*pending.component, reader);
      }
    }
  }

  void ResolveReferences() {
    for (auto& reference : context_.references) {
      Object* target = nullptr;
      if (reference.target.contains("ref")) {
        const int64_t id = *WholeNumber<int64_t>(reference.target["ref"]);
        auto it = context_.objectsById.find(id);
        if (it == context_.objectsById.end()) {
          context_.Error(reference.place, "no object with id " + std::to_string(id));
          continue;
        }
        target = it->second;
      } else {
        target = context_.Prefab(reference.target["prefab"].get<std::string>(), reference.place);
        if (!target) continue;
      }
      if (!reference.resolve(target))
        context_.Error(reference.place, "'" + target->Path() + "' does not fit this field");
    }
  }

 private:
  Object* MakeObject(const Json& entry, Scene& scene, Transform* parent, const std::string& path) {
    Object* object = nullptr;
    if (auto it = entry.find("prefab"); it != entry.end()) {
      if (!it->is_string()) {
        context_.Error(path, "\"prefab\" must be a prefab's name, not " + it->dump());
        return nullptr;
      }
      Object* prefab = context_.Prefab(it->get<std::string>(), path);
      if (!prefab) return nullptr;
      object = &context_.world.Instantiate(*prefab, parent, false);
      if (!parent && &object->scene() != &scene) context_.world.MoveToScene(*object, scene);
    } else {
      object = parent ? &context_.world.CreateObject("", parent)
                      : &context_.world.CreateObject("", scene);
    }
    if (auto it = entry.find("id"); it != entry.end()) {
      if (const auto id = WholeNumber<int64_t>(*it); !id) {
        context_.Error(path, "\"id\" must be a whole number");
      } else if (!context_.objectsById.emplace(*id, object).second) {
        context_.Error(path, "id " + it->dump() + " is used twice");
      }
    }
    return object;
  }

  void ReadHeader(const Json& entry, Object& object, const std::string& path) {
    static const std::set<std::string> kKnown = {"id",     "name",      "tag",        "layer",
                                                 "active", "transform", "components", "children",
                                                 "prefab", "overrides"};
    for (const auto& item : entry.items()) {
      if (!kKnown.contains(item.key()))
        context_.Error(path, "unknown member \"" + item.key() + "\"");
    }
    auto read = [&](const char* key, auto& value) {
      if (auto it = entry.find(key); it != entry.end()) {
        JsonFieldReader reader(context_, &*it, path + ": " + key);
        reader.Read(value);
      }
    };
    std::string name = object.name();
    if (entry.contains("name") || !entry.contains("prefab")) name = entry.value("name", "Object");
    object.SetName(name);
    std::string tag = object.tag();
    read("tag", tag);
    object.SetTag(tag);
    int layer = object.layer();
    read("layer", layer);
    object.SetLayer(layer);
    bool active = object.activeSelf();
    read("active", active);
    object.SetActive(active);
    if (auto it = entry.find("transform"); it != entry.end()) ReadTransform(*it, object, path);
  }

  void ReadTransform(const Json& transform, Object& object, const std::string& path) {
    if (!transform.is_object()) {
      context_.Error(path + ": transform", "expected an object");
      return;
    }
    Transform& t = object.transform();
    Vec3 position = t.localPosition();
    Quat rotation = t.localRotation();
    Vec3 scale = t.localScale();
    for (const auto& item : transform.items()) {
      JsonFieldReader reader(context_, &item.value(), path + ": transform." + item.key());
      if (item.key() == "position") {
        reader.Read(position);
      } else if (item.key() == "rotation") {
        reader.Read(rotation);
      } else if (item.key() == "scale") {
        reader.Read(scale);
      } else {
        reader.Fail("unknown member (position, rotation or scale)");
      }
    }
    t.SetLocalPositionAndRotation(position, rotation);
    t.SetLocalScale(scale);
  }

  void AddComponents(const Json& list, Object& object, const std::string& path) {
    for (const Json& entry : list) {
      const std::string& typeName = entry["type"].get_ref<const std::string&>();
      const ComponentType* type = ComponentRegistry::Global().Find(typeName);
      if (!type) {
        context_.Error(path, "unknown component type \"" + typeName + "\"");
        continue;
      }
      const std::string place = path + ": " + typeName;
      Component& component = object.AddComponent(type->create(), type->frameCalls);
      for (const auto& item : entry.items()) {
        if (item.key() == "enabled") {
          bool enabled = true;
          JsonFieldReader(context_, &item.value(), place + ".enabled").Read(enabled);
          component.SetEnabled(enabled);
        } else if (item.key() == "fields") {
          if (item.value().is_object()) {
            pendingFields_.push_back({&component, type, &item.value(), place});
          } else {
            context_.Error(place, "\"fields\" must be an object");
          }
        } else if (item.key() != "type") {
          context_.Error(place, "unknown member \"" + item.key() + "\"");
        }
      }
    }
  }

  // A prefab instance sets fields of the components its root already has.
  void OverrideFields(const Json& list, const Json& entry, Object& object,
                      const std::string& path) {
    if (!entry.contains("prefab")) {
      context_.Error(path, "\"overrides\" belong to a prefab instance");
      return;
    }
    for (const Json& override : list) {
      const std::string& typeName = override["type"].get_ref<const std::string&>();
      const ComponentType* type = ComponentRegistry::Global().Find(typeName);
      const std::string place = path + ": " + typeName;
      Component* component = nullptr;
      for (const auto& candidate : object.components()) {
        Component& each = *candidate;
        if (type && std::type_index(typeid(each)) == type->type) {
          component = &each;
          break;
        }
      }
      const auto fields = override.find("fields");
      if (!component) {
        context_.Error(place, "the prefab's root has no such component to override");
      } else if (fields == override.end() || !fields->is_object()) {
        context_.Error(place, "an override needs \"fields\", an object");
      } else {
        pendingFields_.push_back({component, type, &*fields, place});
      }
    }
  }

  BuildContext& context_;
  std::vector<PendingFields> pendingFields_;
};

}  // namespace

struct SceneFile::Document {
  Json json;
};

SceneFile::SceneFile(World& world, PrefabSource prefabs)
    : world_(world), prefabs_(std::move(prefabs)) {}

SceneFile::~SceneFile() = default;

bool SceneFile::Read(std::string_view text, std::string source) {
  source_ = std::move(source);
  document_.reset();
  if (auto at = FindJsonTooDeep(text))
    return Refuse(*at + ": nested more than " + std::to_string(kMaxJsonNesting) + " levels deep");
  auto document = std::make_unique<Document>();
  try {
    document->json = Json::parse(text);
  } catch (const Json::exception& error) {
    return Refuse(std::string("not valid JSON: ") + error.what());
  }
  const Json& json = document->json;
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
    return Refuse("expected an object with a list \"objects\"");
  if (auto fault = ShapeCheck::FirstFault(json["objects"])) return Refuse(*fault);
  document_ = std::move(document);
  return true;
}

bool SceneFile::Refuse(const std::string& fault) {
  ++errors_;
  Log::Error(source_ + ": " + fault);
  return false;
}

std::vector<Object*> SceneFile::Build(Scene& scene, Transform* holder) {
  if (!document_) return {};
  BuildContext context(source_, world_, prefabs_);
  Builder builder(context);
  std::vector<Object*> roots;
  world_.SuspendLifecycle();
  for (const Json& entry : document_->json["objects"]) {
    if (Object* root = builder.BuildObject(entry, scene, holder, "")) roots.push_back(root);
  }
  builder.ReadFields();
  builder.ResolveReferences();
  errors_ += context.errors;
  return roots;
}

void SceneFile::LoadInto(Scene& scene) {
  if (!document_) return;
  world_.ResumeLifecycle(Build(scene, nullptr));
}

Object* SceneFile::LoadTemplate(Transform& holder) {
  if (!document_) return nullptr;
  std::vector<Object*> roots = Build(holder.object().scene(), &holder);
  world_.ResumeLifecycle(roots);
  if (roots.size() != 1) {
    ++errors_;
    Log::Error(source_ + ": a prefab must have exactly one root object, found " +
               std::to_string(roots.size()));
    for (Object* root : roots) world_.Destroy(*root);
    return nullptr;
  }
  return roots.front();
}

}  // namespace engine

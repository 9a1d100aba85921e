/*
 * Turns JSON text into live objects. Read parses and keeps the document; LoadInto and LoadTemplate
 * then build from it through Build, which makes three passes over one shared context: first the
 * tree of objects and components, then the authored fields, then the references between objects.
 * That order lets a field point at an object that comes later in the file. The world's lifecycle
 * stays suspended during the passes and is resumed with the finished roots. Mistakes reported
 * through the context are logged with their place and counted, and building goes on with the rest.
 */
#include "engine/scene/SceneFile.h"

#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <typeindex>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// State shared by every reader of one file while it is built.
struct BuildContext {
  BuildContext(std::string file, World& world, const SceneFile::PrefabSource& prefabs)
      : file(std::move(file)), world(world), prefabs(prefabs) {}

  std::string file;
  World& world;
  // Held by reference, so the source passed in has to outlive the context.
  const SceneFile::PrefabSource& prefabs;
  int errors = 0;
  // Filled while the tree is built and looked up in the last pass. Ids belong to one build, so two
  // files may use the same ones.
  std::map<int64_t, Object*> objectsById;
  // A reference met while reading fields, kept with a copy of its JSON and the callback that
  // stores the object, until the whole tree exists.
  struct PendingReference {
    Json target;
    std::function<bool(Object*)> resolve;
    std::string place;
  };
  std::vector<PendingReference> references;
  // Owns the readers handed out as plain references. Each is a separate allocation, so adding more
  // doesn't move earlier ones, and they all last until the build ends.
  std::deque<std::unique_ptr<FieldReader>> readers;

  // Passes this context as the reader's first argument. The result must not be kept beyond the
  // build.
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
    // An empty function means that this file was given no way to find prefabs.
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
  // Keeps only a pointer to the value, so the JSON must stay unchanged and alive while the reader
  // is in use.
  JsonFieldReader(BuildContext& context, const Json* value, std::string place)
      : context_(context), value_(value), place_(std::move(place)) {}

  // As in the other Read methods, a value of the wrong type is reported and the target keeps what
  // it held, so a component's default survives a bad entry.
  void Read(bool& value) override {
    if (Check(value_->is_boolean(), "expected true or false")) value = value_->get<bool>();
  }
  // Judged by how the number is written: 2 is accepted, 2.0 is a floating-point number and is
  // refused.
  void Read(int& value) override {
    if (Check(value_->is_number_integer(), "expected a whole number")) value = value_->get<int>();
  }
  void Read(int64_t& value) override {
    if (Check(value_->is_number_integer(), "expected a whole number"))
      value = value_->get<int64_t>();
  }
  void Read(float& value) override {
    if (Check(value_->is_number(), "expected a number")) value = value_->get<float>();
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
    // A value that is no list also takes this branch, so its error asks for 3 numbers; a list of
    // any other length than 3 is held to 4.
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
    // Alpha is preset to 1 and Numbers overwrites only as many entries as the list has, so [1,
    // 0.5, 0] comes out opaque.
    float v[4] = {0, 0, 0, 1};
    if (Numbers(v, 3, 4)) value = Color{v[0], v[1], v[2], v[3]};
  }
  void Read(Argument& value) override {
    if (value_->is_boolean()) {
      value = value_->get<bool>();
    } else if (value_->is_number_integer()) {
      value = value_->get<int>();
    } else if (value_->is_number()) {
      value = value_->get<float>();
    } else if (value_->is_string()) {
      value = value_->get<std::string>();
    } else if (!value_->is_null()) {
      Fail("expected a boolean, a number or a string");
    }
  }

  // A value that is no list is reported and counts as empty, so a caller looping over the size
  // reads no elements.
  size_t ArraySize() override {
    return Check(value_->is_array(), "expected a list") ? value_->size() : 0;
  }
  // The index must be below ArraySize; it isn't checked here.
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
    // Stands in for a missing member. It is static because the reader keeps a pointer to it after
    // this call; reading it as a number, say, then reports "found null" at the member's place.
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
    // Null needs no lookup, so it is settled at once and never joins the pending list.
    if (value_->is_null()) {
      resolve(nullptr);
      return;
    }
    // Exactly one member is allowed, so an object with both "ref" and "prefab" is refused.
    const bool valid = value_->is_object() && value_->size() == 1 &&
                       ((value_->contains("ref") && (*value_)["ref"].is_number_integer()) ||
                        (value_->contains("prefab") && (*value_)["prefab"].is_string()));
    if (!Check(valid, "expected {\"ref\": id}, {\"prefab\": \"name\"} or null")) return;
    // The target may not be built yet; ResolveReferences finishes the job after all fields are
    // read.
    context_.references.push_back({*value_, std::move(resolve), place_});
  }

  void Fail(std::string_view message) override { context_.Error(place_, std::string(message)); }

 private:
  // Returns its condition so callers can report and branch in one step. The offending value is
  // added to the message.
  bool Check(bool ok, const char* message) {
    if (!ok) Fail(std::string(message) + ", found " + Describe());
    return ok;
  }
  // Fills out with between least and most numbers; out needs room for most. On failure it may be
  // partly written, so callers copy it only when this returns true. For a Vec3, [1, 2] gives
  // "expected 3 numbers, found [1,2]".
  bool Numbers(float* out, size_t least, size_t most) {
    const bool shaped = value_->is_array() && value_->size() >= least && value_->size() <= most;
    // The temporary string behind c_str() lives until the whole condition is evaluated, which
    // covers the call.
    if (!Check(shaped, least == most ? ("expected " + std::to_string(least) + " numbers").c_str()
                                     : "expected a list of numbers"))
      return false;
    for (size_t i = 0; i < value_->size(); ++i) {
      if (!Check((*value_)[i].is_number(), "expected a list of numbers")) return false;
      out[i] = (*value_)[i].get<float>();
    }
    return true;
  }
  std::string Describe() const {
    std::string text = value_->dump();
    // Keeps messages to 40 characters of JSON at most: 37 and three dots.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
  }

  BuildContext& context_;
  const Json* value_;
  std::string place_;
};

// The "fields" object of one component or override, set aside until the tree is complete. The
// pointers refer to the live component, the registry's entry and the kept document, all of which
// must last until ReadFields.
struct PendingFields {
  Component* component;
  const ComponentType* type;
  const Json* fields;
  std::string place;
};

// Runs the three passes. BuildObject has to be called for every root before ReadFields, and
// ReadFields before ResolveReferences, since each pass fills the list that the next one works
// through.
class Builder {
 public:
  explicit Builder(BuildContext& context) : context_(context) {}

  // Builds one entry and, by recursion, its children, each parent before its children. Returns
  // null when the object itself could not be made, and its children are then skipped; errors in
  // its parts still give an object.
  Object* BuildObject(const Json& entry, Scene& scene, Transform* parent,
                      const std::string& parentPath) {
    // Used for the path in messages, such as "Root/Arm". A prefab instance without a name appears
    // there as "Object", though ReadHeader lets it keep the prefab's own name.
    const std::string name = entry.value("name", std::string("Object"));
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (!entry.is_object()) {
      context_.Error(path, "an object entry must be a JSON object");
      return nullptr;
    }
    Object* object = MakeObject(entry, scene, parent, path);
    if (!object) return nullptr;
    ReadHeader(entry, *object, path);
    // Components come before overrides, so an override's search also sees those that this entry
    // adds.
    if (auto it = entry.find("components"); it != entry.end()) AddComponents(*it, *object, path);
    if (auto it = entry.find("overrides"); it != entry.end())
      OverrideFields(*it, entry, *object, path);
    if (auto it = entry.find("children"); it != entry.end()) {
      if (!it->is_array()) {
        context_.Error(path, "\"children\" must be a list");
      } else {
        for (const Json& child : *it) BuildObject(child, scene, &object->transform(), path);
      }
    }
    return object;
  }

  // Goes through the queued fields in file order. An unknown field is reported and skipped, while
  // the component's other fields are still read.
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
        // Reading a field may queue references in the context, which is why they are resolved in a
        // later pass.
        field->read(*pending.component, reader);
      }
    }
  }

  // Looks up each queued target, by id in this file or by name through the prefab source, and
  // passes it to the callback stored with it. One that can't be found is counted as an error and
  // its field is left alone.
  void ResolveReferences() {
    for (auto& reference : context_.references) {
      Object* target = nullptr;
      if (reference.target.contains("ref")) {
        const int64_t id = reference.target["ref"].get<int64_t>();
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
      // The callback refuses an object that doesn't suit the field. The target is set by now,
      // because null was settled in ReadReference.
      if (!reference.resolve(target))
        context_.Error(reference.place, "'" + target->Path() + "' does not fit this field");
    }
  }

 private:
  // Makes the bare object, either an instance of a prefab or an empty one, and records its id. An
  // entry whose prefab can't be had gives null, with the error already reported.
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
      // A root instance may have landed in another scene than the one being built.
      if (!parent && &object->scene() != &scene) context_.world.MoveToScene(*object, scene);
    } else {
      object = parent ? &context_.world.CreateObject("", parent)
                      : &context_.world.CreateObject("", scene);
    }
    if (auto it = entry.find("id"); it != entry.end()) {
      if (!it->is_number_integer()) {
        context_.Error(path, "\"id\" must be a whole number");
      } else if (!context_.objectsById.emplace(it->get<int64_t>(), object).second) {
        context_.Error(path, "id " + it->dump() + " is used twice");
      }
    }
    return object;
  }

  // Applies the entry's own members to the object. Each value starts from what the object has now,
  // so a prefab instance keeps its settings wherever the entry is silent or wrong.
  void ReadHeader(const Json& entry, Object& object, const std::string& path) {
    // A misspelt member is reported instead of being silently ignored; a member newly supported
    // elsewhere has to be listed here too.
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
    // An instance without a "name" keeps the one it has; a plain object without one is called
    // "Object".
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

  // Position, rotation and scale are relative to the parent. Those not given, or not readable,
  // stay as they are on the object.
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

  // Adds the components in list order but only queues their fields, since a reference in them may
  // need objects not made yet.
  void AddComponents(const Json& list, Object& object, const std::string& path) {
    if (!list.is_array()) {
      context_.Error(path, "\"components\" must be a list");
      return;
    }
    for (const Json& entry : list) {
      // An entry that is no object gets an empty type name and is reported as an unknown type.
      const std::string typeName = entry.is_object() ? entry.value("type", std::string()) : "";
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
          // "enabled" belongs to the entry, not to "fields", and is applied at once; an unreadable
          // value leaves the component enabled.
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
    if (!list.is_array()) {
      context_.Error(path, "\"overrides\" must be a list");
      return;
    }
    for (const Json& override : list) {
      const std::string typeName =
          override.is_object() ? override.value("type", std::string()) : "";
      const ComponentType* type = ComponentRegistry::Global().Find(typeName);
      const std::string place = path + ": " + typeName;
      Component* component = nullptr;
      for (const auto& candidate : object.components()) {
        // Compares the exact runtime type, so a component of a derived class doesn't match. With
        // several of the same type, the first is overridden.
        if (type && std::type_index(typeid(*candidate)) == type->type) {
          component = candidate.get();
          break;
        }
      }
      const auto fields = override.is_object() ? override.find("fields") : override.end();
      if (!component) {
        context_.Error(place, "the prefab's root has no such component to override");
      } else if (fields == override.end() || !fields->is_object()) {
        context_.Error(place, "an override needs \"fields\", an object");
      } else {
        // Queued like a component's own fields, so overrides can hold references too.
        pendingFields_.push_back({component, type, &*fields, place});
      }
    }
  }

  BuildContext& context_;
  std::vector<PendingFields> pendingFields_;
};

}  // namespace

// Defined here so that the JSON type stays out of the class's header.
struct SceneFile::Document {
  Json json;
};

SceneFile::SceneFile(World& world, PrefabSource prefabs)
    : world_(world), prefabs_(std::move(prefabs)) {}

// Defined after Document, whose full type is needed where document_ is destroyed.
SceneFile::~SceneFile() = default;

// Parses the text and keeps it for building; no object is made yet. Errors add to the running
// count, which isn't reset here.
bool SceneFile::Read(std::string_view text, std::string source) {
  source_ = std::move(source);
  // Dropped first, so after a failed read nothing of an earlier file can be built.
  document_.reset();
  auto document = std::make_unique<Document>();
  try {
    document->json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    ++errors_;
    Log::Error(source_ + ": not valid JSON: " + error.what());
    return false;
  }
  const Json& json = document->json;
  // The order matters: "objects" may be indexed on this const value only once it is known to be
  // there.
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
    ++errors_;
    Log::Error(source_ + ": expected an object with a list \"objects\"");
    return false;
  }
  document_ = std::move(document);
  return true;
}

// Runs the passes and returns the roots that could be made. It leaves the world's lifecycle
// suspended, so the caller must resume it with these roots.
std::vector<Object*> SceneFile::Build(Scene& scene, Transform* holder) {
  if (!document_) return {};
  BuildContext context(source_, world_, prefabs_);
  Builder builder(context);
  std::vector<Object*> roots;
  // Keeps components from starting before their fields and references are set.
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
  // Without a document Build wouldn't suspend the lifecycle, so resuming it would be unpaired.
  if (!document_) return;
  world_.ResumeLifecycle(Build(scene, nullptr));
}

// Builds the file under the holder, in the holder's scene, and returns its single root, or null
// when there isn't exactly one.
Object* SceneFile::LoadTemplate(Transform& holder) {
  if (!document_) return nullptr;
  std::vector<Object*> roots = Build(holder.object().scene(), &holder);
  // Comes before the count check, so the suspension from Build is ended on the failing path as
  // well.
  world_.ResumeLifecycle(roots);
  if (roots.size() != 1) {
    ++errors_;
    Log::Error(source_ + ": a prefab must have exactly one root object, found " +
               std::to_string(roots.size()));
    // None of the roots may stay behind under the holder: with two, both are destroyed.
    for (Object* root : roots) world_.Destroy(*root);
    return nullptr;
  }
  return roots.front();
}

}  // namespace engine

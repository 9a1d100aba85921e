#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Scene;
class Transform;
class World;

// Builds the objects of one scene or prefab file. Authoring errors (a malformed file, an
// unknown component type or field, a reference to a missing id) are logged with the file, the
// object path and the field; what can be built is built.
class SceneFile {
 public:
  // Finds prefab templates by name for the `"prefab"` entries and references of the file;
  // `asker` is the file and the place that names the prefab.
  using PrefabSource = std::function<Object*(const std::string& name, const std::string& asker)>;

  SceneFile(World& world, PrefabSource prefabs);

  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;
  ~SceneFile();

  // Parses a file's text; false (after logging, naming `source`) when it is no scene.
  bool Read(std::string_view text, std::string source);
  // Builds every root object of the file read into `scene`, then runs their creation and
  // enabling.
  void LoadInto(Scene& scene);
  // Builds the file's single root object under `holder` (inactive, so nothing runs).
  Object* LoadTemplate(Transform& holder);

  int errorCount() const { return errors_; }

 private:
  struct Document;
  std::vector<Object*> Build(Scene& scene, Transform* holder);

  World& world_;
  PrefabSource prefabs_;
  std::string source_;
  std::unique_ptr<Document> document_;
  int errors_ = 0;
};

}  // namespace engine

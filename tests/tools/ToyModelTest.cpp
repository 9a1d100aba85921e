/*
 * Follows toy models from their JSON text to prefabs, extruded meshes and finished files. The
 * robot fixture is checked as a prefab tree, as a closed mesh and as planned jobs run twice, while
 * short inline models cover outline smoothing and the parser's refusals. The mesh name links these
 * steps: the prefab names it, the mesh carries it and the file is called after it. Errors must
 * name both the file and the part, because whoever edits a model sees nothing else.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AssetPlan.h"
#include "AssetRunner.h"
#include "QMesh.h"
#include "ToyModel.h"
#include "ToyPrefab.h"
#include "engine/testing/TempFolder.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;
using PrefabJson = nlohmann::json;

const fs::path kFixtures = fs::path(QUILLORA_SOURCE_DIR) / "tests/tools/fixtures/models";

// The object of a prefab file found by its names from the root, "Body/Arm/Hand".
const PrefabJson* FindPart(const PrefabJson& object, const std::string& path) {
  // Walks down one level per name and returns null as soon as a name is not found or an object has
  // no children. An empty path yields the object itself. The result points into the given JSON,
  // which must outlive it.
  const PrefabJson* at = &object;
  std::istringstream names(path);
  for (std::string name; std::getline(names, name, '/');) {
    const PrefabJson* next = nullptr;
    if (!at->contains("children")) return nullptr;
    for (const PrefabJson& child : (*at)["children"]) {
      // The search runs on after a match, so the last of several equal names would win. Part names
      // are unique within a model, so this does not arise.
      if (child["name"] == name) next = &child;
    }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

TEST(ToyModelFixture, BecomesAPrefabWithOneObjectPerPart) {
  const ToyModel model = ToyModel::Load(kFixtures / "Robot.json");
  const PrefabJson prefab = PrefabJson::parse(ToyPrefab::Text(model));
  ASSERT_EQ(prefab["objects"].size(), 1u);
  const PrefabJson& root = prefab["objects"][0];
  EXPECT_EQ(root["name"], "ToyRobot");
  EXPECT_EQ(root["components"][0]["type"], "Animator");
  EXPECT_EQ(root["components"][0]["fields"]["controller"], "TestRobot");

  // A joint holds its parts and no mesh; a solid is the engine's sized primitive, unscaled.
  const PrefabJson* arm = FindPart(root, "Body/Arm");
  // ASSERT stops the test here, as the lines below would follow a null pointer.
  ASSERT_TRUE(arm);
  EXPECT_FALSE(arm->contains("components"));
  EXPECT_EQ((*arm)["transform"]["position"], PrefabJson::parse("[-0.25, 0.2, 0]"));
  EXPECT_EQ((*arm)["transform"]["rotation"], PrefabJson::parse("[0, 0, -10]"));
  const PrefabJson* hand = FindPart(root, "Body/Arm/Hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ((*hand)["components"][0]["type"], "MeshFilter");
  // The size travels in the mesh's name, which is why the transform needs no scale. A scale as
  // well would size the part twice.
  EXPECT_EQ((*hand)["components"][0]["fields"]["mesh"], "capsule 0.1 0.3 0.1");
  EXPECT_EQ((*hand)["components"][1]["fields"]["material"],
            PrefabJson::parse(R"({"shader": "lit", "color": "#FF7F6B"})"));
  EXPECT_FALSE((*hand)["transform"].contains("scale"));
  // An extrusion is no primitive, so the prefab refers to a mesh file by the model's name and the
  // part's.
  EXPECT_EQ((*FindPart(root, "Body/Fin"))["components"][0]["fields"]["mesh"], "ToyRobot_Fin");
  EXPECT_EQ((*FindPart(root, "Wheel"))["components"][0]["fields"]["mesh"], "cylinder 0.3 0.1 0.3");

  // Ids are unique: the scene loader refuses a file that repeats one.
  std::vector<int> ids;
  // Each part's path must lead to an object of the prefab, since the result is followed without a
  // check.
  for (const ToyPart* part : model.AllParts()) ids.push_back((*FindPart(root, part->path))["id"]);
  ids.push_back(root["id"]);
  std::sort(ids.begin(), ids.end());
  // After sorting, equal ids are neighbours, so finding no equal pair proves them unique.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // Six parts and the root.
  EXPECT_EQ(ids.size(), 7u);
}

TEST(ToyModelFixture, AnExtrusionIsAClosedSolidOfItsDepth) {
  const ToyModel model = ToyModel::Load(kFixtures / "Robot.json");
  // The third child of the first part, which the prefab test reaches as "Body/Fin".
  const ToyPart& fin = model.parts[0].parts[2];
  const QMesh mesh = ToyPrefab::Extrusion(model, fin);
  EXPECT_EQ(mesh.name, "ToyRobot_Fin");
  using Point = std::array<float, 3>;
  // Counts each directed edge by the positions of its ends. Indices would not do, because faces
  // that meet at an edge may hold separate vertices at the same point.
  std::map<std::pair<Point, Point>, int> edges;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      // The remainder closes the triangle: for k = 2 the edge runs from the third corner back to
      // the first.
      ++edges[{mesh.vertices[mesh.indices[i + k]].position,
               mesh.vertices[mesh.indices[i + (k + 1) % 3]].position}];
    }
  }
  for (const auto& [edge, count] : edges) {
    // In a closed solid with consistent winding, neighbouring triangles cross a shared edge in
    // opposite directions, so each edge needs as many reverses. A hole or a flipped triangle
    // breaks the balance.
    const auto back = edges.find({edge.second, edge.first});
    EXPECT_TRUE(back != edges.end() && back->second == count) << "open edge";
  }
  float minZ = 1, maxZ = -1, maxY = -1;
  for (const auto& vertex : mesh.vertices) {
    minZ = std::min(minZ, vertex.position[2]);
    maxZ = std::max(maxZ, vertex.position[2]);
    maxY = std::max(maxY, vertex.position[1]);
  }
  // The depth of 0.04 is centred on z = 0, half of it on either side.
  EXPECT_FLOAT_EQ(minZ, -0.02f);
  EXPECT_FLOAT_EQ(maxZ, 0.02f);
  EXPECT_FLOAT_EQ(maxY, 0.2f) << "an outline without smoothing keeps its corners";
}

TEST(ToyModelFixture, SmoothingRoundsTheOutlineInsideItsCorners) {
  // A unit square smoothed twice: 4 points become 8, then 16.
  const ToyModel model = ToyModel::Parse(R"({"parts": [{"name": "Fin", "shape": "extrusion",
      "depth": 0.1, "smooth": 2, "color": "coral", "outline": [[0, 0], [1, 0], [1, 1], [0, 1]]}]})",
                                         "Fin.json", "ToyFin");
  const Contour& outline = model.parts[0].outline;
  EXPECT_EQ(outline.size(), 16u) << "each pass doubles the points";
  for (Vec2 p : outline) {
    // The least of the distances to the four sides is negative for a point outside the square. The
    // small tolerance lets points lie on a side despite rounding.
    EXPECT_GT(std::min({p.x, p.y, 1 - p.x, 1 - p.y}), -1e-12);
    EXPECT_FALSE((p.x == 0 || p.x == 1) && (p.y == 0 || p.y == 1)) << "a corner survived";
  }
}

// The build plans the fixture's files, makes each once, and a broken model fails alone: named
// with its file and part, tried again next time, while the good one is left alone.
TEST(ToyModelFixture, PlannedFilesAreMadeOnceAndABrokenModelFailsAlone) {
  engine::TempFolder temp;
  const fs::path models = temp.path() / "models";
  fs::create_directories(models);
  fs::copy_file(kFixtures / "Robot.json", models / "Robot.json");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the plan reads it.
  std::ofstream(models / "Broken.json")
      << R"({"parts": [{"name": "Body", "parts": [{"name": "Arm", "shape": "box",
            "size": [1, 1, 1], "color": "pinkish"}]}]})";
  const fs::path out = temp.path() / "generated";
  std::ostringstream log;
  const RunSummary first = AssetRunner(out, 2, log).Run(AssetPlan::ToyModels(models));
  // The robot's prefab, the mesh of its one extrusion, and the broken model's prefab, which is
  // planned just to report the failure.
  EXPECT_EQ(first.total, 3u);
  EXPECT_EQ(first.failed, 1u);
  EXPECT_NE(log.str().find("assetgen: error: prefabs/ToyBroken.json: " +
                           (models / "Broken.json").string() + ": Body/Arm: unknown color"),
            std::string::npos)
      << log.str();
  EXPECT_TRUE(fs::is_regular_file(out / "prefabs/ToyRobot.json"));
  EXPECT_EQ(QMesh::Load(out / "meshes/ToyRobot_Fin.qmesh").name, "ToyRobot_Fin");

  std::ostringstream again;
  const RunSummary second = AssetRunner(out, 2, again).Run(AssetPlan::ToyModels(models));
  // The robot's hashes are unchanged, so its two files are skipped without a line in the log. The
  // broken model is the one job that runs again.
  EXPECT_EQ(second.changed, 1u) << again.str();
  EXPECT_EQ(again.str().find("ToyRobot"), std::string::npos) << again.str();
}

struct BadModel {
  const char* name;
  const char* text;
  // Compared as the start of the message, so a long one, such as the list of palette colours, may
  // be cut short here.
  const char* message;  // after "Bad.json: "
};

class ToyModelErrors : public testing::TestWithParam<BadModel> {};

TEST_P(ToyModelErrors, AreReportedWithTheFileAndThePart) {
  try {
    // Text that is not JSON must also arrive as a ToyModelError. The plan catches that type alone,
    // and any other would end the whole build.
    ToyModel::Parse(GetParam().text, "Bad.json", "ToyBad");
    FAIL() << "accepted";
  } catch (const ToyModelError& error) {
    EXPECT_EQ(std::string(error.what()).find(std::string("Bad.json: ") + GetParam().message), 0u)
        << error.what();
  }
}

// In CrossedOutline, edge 0-1 runs from (0, 0) to (2, 2) and edge 2-3 from (2, 0) to (0, 1), so
// they meet at (2/3, 2/3). TwoOfAName nests one Arm in another: names must be unique in the whole
// model, not just among siblings, since a mesh's name leaves out the path. NameWithASlash is
// reported by position, counted from 1, because the name itself cannot be used in a path.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToyModelErrors,
    testing::Values(
        BadModel{"UnknownColour",
                 R"({"parts": [{"name": "Body", "parts": [{"name": "Arm", "shape": "box",
                      "size": [1, 1, 1], "color": "pinkish"}]}]})",
                 "Body/Arm: unknown color \"pinkish\"; the palette has sky-blue, grass-green"},
        BadModel{"UnknownShape",
                 R"({"parts": [{"name": "Body", "shape": "pyramid", "size": [1, 1, 1],
                      "color": "coral"}]})",
                 "Body: unknown shape \"pyramid\""},
        BadModel{"NoSize", R"({"parts": [{"name": "Body", "shape": "box", "color": "coral"}]})",
                 "Body: a box needs a size"},
        BadModel{"FlatSize",
                 R"({"parts": [{"name": "Body", "shape": "sphere", "size": [1, 0, 1],
                      "color": "coral"}]})",
                 "Body: size needs three positive numbers"},
        BadModel{"NoOutline",
                 R"({"parts": [{"name": "Wing", "shape": "extrusion", "depth": 0.1,
                      "color": "coral"}]})",
                 "Wing: an extrusion needs an outline of at least three [x, y] points"},
        BadModel{"CrossedOutline",
                 R"({"parts": [{"name": "Wing", "shape": "extrusion", "depth": 0.1,
                      "color": "coral", "outline": [[0, 0], [2, 2], [2, 0], [0, 1]]}]})",
                 "Wing: the outline crosses itself (edges 0-1 and 2-3)"},
        BadModel{"NoDepth",
                 R"({"parts": [{"name": "Wing", "shape": "extrusion", "color": "coral",
                      "outline": [[0, 0], [1, 0], [0, 1]]}]})",
                 "Wing: an extrusion needs a positive depth"},
        BadModel{"TwoOfAName", R"({"parts": [{"name": "Arm", "parts": [{"name": "Arm"}]}]})",
                 "Arm/Arm: another part is already named \"Arm\""},
        BadModel{"MisspeltField",
                 R"({"parts": [{"name": "Body", "shape": "box", "size": [1, 1, 1],
                      "colour": "coral"}]})",
                 "Body: unknown field \"colour\""},
        BadModel{"ColourOfAJoint", R"({"parts": [{"name": "Body", "color": "coral"}]})",
                 "Body: color given without a shape"},
        BadModel{"NameWithASlash", R"({"parts": [{"name": "Body/Arm"}]})",
                 "part 1: needs a name of letters and digits"},
        BadModel{"NoParts", R"({"animator": "ToyKid"})", "the model has no parts"},
        BadModel{"NotJson", R"({"parts": [)", "not valid JSON"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace assetgen

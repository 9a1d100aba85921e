/*
 * Checks how meshes and materials are shared, loaded and turned into draws, without a GPU. The
 * draw tests install a NullRenderer in a world, run a frame and read back the recorded draws, so a
 * change to an object shows only after the next RunFrames. The material tests cover the split
 * between sharedMaterial, which hands out the common one, and material(), which makes a private
 * copy at first use. The rest covers built-in shapes made from a name with optional sizes, and
 * mesh files found by key through a MeshLibrary that remembers both results and failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class MaterialSharing : public ::testing::Test {
 protected:
  MeshRenderer& AddRenderer(const std::string& name) {
    Object& object = harness_.world().CreateObject(name);
    object.AddComponent<MeshFilter>().SetMesh(Primitives::Box());
    return object.AddComponent<MeshRenderer>();
  }

  testing::World harness_;
};

TEST_F(MaterialSharing, SharedMaterialChangesEveryUser) {
  MeshRenderer& a = AddRenderer("A");
  MeshRenderer& b = AddRenderer("B");
  auto shared = std::make_shared<Material>(ShaderKind::Lit);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  a.sharedMaterial()->color = Color::Red();
  EXPECT_EQ(b.sharedMaterial()->color, Color::Red());
  a.sharedMaterial()->SetVector("_PlanePos", {1, 2, 3, 0});
  EXPECT_EQ(b.sharedMaterial()->GetVector("_PlanePos"), (Vec4{1, 2, 3, 0}));
}

TEST_F(MaterialSharing, InstanceIsCopiedOnFirstAccessAndKept) {
  MeshRenderer& a = AddRenderer("A");
  MeshRenderer& b = AddRenderer("B");
  auto shared = std::make_shared<Material>(ShaderKind::Unlit);
  shared->SetFloat("_Bend", 0.5f);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // The first call copies the shared material, with its shader and named values; the next call
  // returns that same copy, so changes made through this reference are not lost.
  Material& own = a.material();
  EXPECT_EQ(&own, &a.material());
  EXPECT_EQ(own.shader, ShaderKind::Unlit);
  EXPECT_EQ(own.GetFloat("_Bend"), 0.5f);
  own.color = Color::Green();
  own.SetFloat("_Bend", 2.0f);
  EXPECT_EQ(shared->color, Color::White());
  EXPECT_EQ(shared->GetFloat("_Bend"), 0.5f);
  EXPECT_EQ(b.sharedMaterial(), shared);
  // After the copy, the instance is what this renderer shares and draws.
  EXPECT_EQ(a.sharedMaterial().get(), &own);
}

TEST_F(MaterialSharing, CopiedObjectGetsAnInstanceOfItsOwn) {
  MeshRenderer& original = AddRenderer("Original");
  original.material().color = Color::Blue();
  Object& copy = harness_.world().Instantiate(original.object());
  auto& copied = *copy.GetComponent<MeshRenderer>();
  // Copying the object copies only the pointer, so both hold the original's instance until the
  // copy calls material() and gets its own.
  EXPECT_EQ(copied.sharedMaterial(), original.sharedMaterial());
  copied.material().color = Color::Yellow();
  EXPECT_EQ(original.material().color, Color::Blue());
}

// A scene gives several objects one material by naming the renderer that holds it.
TEST(AuthoredMaterial, ARefSharesTheMaterialOfThatObjectsRenderer) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the scene is loaded. Object 2 refers to object 1 by id, and object 4 refers to object
  // 3, which has no renderer on purpose.
  std::ofstream(folder.path() / "scenes" / "Shared.json") << R"({ "objects": [
    { "id": 1, "name": "Road", "components": [
      { "type": "MeshFilter", "fields": { "mesh": "box" } },
      { "type": "MeshRenderer", "fields": { "material": {
          "shader": "unlit", "color": "#808080", "repeat": true } } } ] },
    { "id": 2, "name": "Line", "components": [
      { "type": "MeshFilter", "fields": { "mesh": "quad" } },
      { "type": "MeshRenderer", "fields": { "material": { "ref": 1 } } } ] },
    { "id": 3, "name": "Empty" },
    { "id": 4, "name": "Stray", "components": [
      { "type": "MeshRenderer", "fields": { "material": { "ref": 3 } } } ] } ] })";
  testing::World::Options options;
  options.assetRoots = {folder.path()};
  testing::World harness(options);
  ASSERT_TRUE(harness.LoadScene("Shared"));
  MeshRenderer& road = *harness.world().Find("Road")->GetComponent<MeshRenderer>();
  MeshRenderer& line = *harness.world().Find("Line")->GetComponent<MeshRenderer>();
  EXPECT_EQ(line.sharedMaterial(), road.sharedMaterial());
  EXPECT_EQ(line.sharedMaterial()->shader, ShaderKind::Unlit);
  EXPECT_TRUE(road.materialAsset.repeat);
  // Written through one and read through the other: the ref yields the same material, not an equal
  // copy made at load.
  road.sharedMaterial()->SetFloat(MeshRenderer::kBendSideways, 0.01f);
  EXPECT_EQ(line.sharedMaterial()->GetFloat(MeshRenderer::kBendSideways), 0.01f);
  ASSERT_EQ(harness.log().Errors().size(), 1u);
  EXPECT_NE(harness.log().Errors()[0].find("Stray"), std::string::npos)
      << "an object without a renderer has no material to share: " << harness.log().Errors()[0];
}

TEST(Material, UnsetParametersReadAsNothing) {
  Material material;
  EXPECT_FALSE(material.GetFloat("_Missing"));
  EXPECT_FALSE(material.GetColor("_Missing"));
  material.mainTextureScale = {2, 0.5f};
  material.mainTextureOffset = {0.25f, 0};
  // Scale comes first, then offset: u = 0.5 x 2 + 0.25 = 1.25 and v = 1 x 0.5 + 0 = 0.5. Adding
  // the offset first would give u = 1.5.
  EXPECT_EQ(material.MapUv({0.5f, 1}), (Vec2{1.25f, 0.5f}));
  EXPECT_FALSE(material.drawsTransparent());
  EXPECT_TRUE(Material(ShaderKind::Sprite).drawsTransparent());
}

TEST(MeshRendererDraws, OpaqueWithDepthTransparentWithoutDepthWrite) {
  testing::World harness;
  // The unique_ptr passed to Install takes ownership, so this raw pointer is only for reading the
  // draws and must not be deleted here.
  auto* null = new NullRenderer;
  RenderSystem::Install(harness.world(), std::unique_ptr<Renderer>(null), {});
  Object& eye = harness.world().CreateObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  eye.AddComponent<Camera>();
  Object& box = harness.world().CreateObject("Box");
  box.AddComponent<MeshFilter>().SetMesh(Primitives::Box());
  MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
  harness.RunFrames(1);
  ASSERT_EQ(null->draws().size(), 1u);
  EXPECT_EQ(null->draws()[0].indices.size(), 36u);
  EXPECT_TRUE(null->draws()[0].state.depthTest && null->draws()[0].state.depthWrite);
  EXPECT_EQ(null->draws()[0].state.blend, BlendMode::Opaque);
  // Only the material changes between the frames, so blending and depth writing are chosen afresh
  // from it. A see-through mesh that wrote depth would hide whatever is drawn behind it later.
  renderer.material().transparent = true;
  harness.RunFrames(1);
  ASSERT_EQ(null->draws().size(), 1u);
  EXPECT_FALSE(null->draws()[0].state.depthWrite);
  EXPECT_EQ(null->draws()[0].state.blend, BlendMode::Alpha);
  // A mesh whose indices point past its vertices is not drawn (and cannot reach the GPU).
  auto broken = Primitives::Quad();
  broken->indices.back() = 99;
  box.GetComponent<MeshFilter>()->SetMesh(broken);
  harness.RunFrames(1);
  EXPECT_TRUE(null->draws().empty());
}

// Vertices are reused while nothing they come from changes; each input that shades or places
// them shows in the very next frame.
TEST(MeshRendererDraws, ReusedVerticesFollowEveryChangeOfWhatTheyComeFrom) {
  testing::World harness;
  auto* null = new NullRenderer;
  RenderSystem::Install(harness.world(), std::unique_ptr<Renderer>(null), {});
  harness.world().CreateObject("Camera").AddComponent<Camera>().transform().SetPosition(
      {0, 0, -10});
  Object& holder = harness.world().CreateObject("Holder");
  Object& box = harness.world().CreateObject("Box", &holder.transform());
  box.AddComponent<MeshFilter>().SetMesh(Primitives::Box());
  MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
  // Runs a frame on every call, so each use sees the effect of what changed just before it. The
  // vertex is returned by value, because the next frame replaces the recorded draws.
  auto first = [&] {
    harness.RunFrames(1);
    return null->draws().at(0).vertices.at(0);
  };
  const Vertex still = first();
  EXPECT_EQ(first().position, still.position);
  holder.transform().SetPosition({1, 0, 0});
  EXPECT_EQ(first().position, still.position + Vec3(1, 0, 0)) << "a parent moved";
  EXPECT_EQ(first().color, still.color) << "a move alone keeps the shading";
  // A turn about x leaves the faces that look along x as they were, so a single vertex could keep
  // its colour; the whole list is compared instead.
  const auto colours = [&] {
    harness.RunFrames(1);
    std::vector<Color32> all;
    for (const Vertex& vertex : null->draws().at(0).vertices) all.push_back(vertex.color);
    return all;
  };
  const std::vector<Color32> upright = colours();
  holder.transform().SetEulerAngles({90, 0, 0});
  EXPECT_NE(colours(), upright) << "a turn shades the faces anew";
  // The box sits at its parent's origin, so its vertex is first turned and then moved by the
  // parent's offset. The rotation rounds, hence a distance instead of an exact match.
  EXPECT_LT(
      (first().position - (Quat::Euler({90, 0, 0}) * still.position + Vec3(1, 0, 0))).Magnitude(),
      1e-4f);
  holder.transform().SetEulerAngles({0, 0, 0});
  const Vertex moved = first();
  renderer.material().color = Color::Red();
  EXPECT_NE(first().color, moved.color) << "the material's colour";
  const Vertex red = first();
  SceneLighting::Of(harness.world()).keyColor = Color::Black();
  EXPECT_NE(first().color, red.color) << "the light";
  const Vertex lit = first();
  // A copy with equal contents, so changing to it moves nothing and the later shift can only come
  // from the edit.
  auto own = std::make_shared<Mesh>(*Primitives::Box());
  box.GetComponent<MeshFilter>()->SetMesh(own);
  EXPECT_EQ(first().position, lit.position);
  own->positions[0] += Vec3(0, 2, 0);
  // The edit goes straight into the positions while the filter still holds the same pointer;
  // MarkChanged is what announces it.
  own->MarkChanged();
  EXPECT_EQ(first().position, lit.position + Vec3(0, 2, 0)) << "the mesh changed in place";
  box.GetComponent<MeshFilter>()->SetMesh(Primitives::Quad());
  harness.RunFrames(1);
  ASSERT_EQ(null->draws().size(), 1u);
  EXPECT_EQ(null->draws()[0].vertices.size(), 4u) << "the mesh";
}

// The bend moves each vertex along the drawing camera's right by amount x depth^2, and only
// while the material has it.
TEST(MeshRendererDraws, ABendingMaterialCurvesTheWorldAwayFromTheCamera) {
  testing::World harness;
  auto* null = new NullRenderer;
  RenderSystem::Install(harness.world(), std::unique_ptr<Renderer>(null), {});
  Object& eye = harness.world().CreateObject("Camera");
  eye.AddComponent<Camera>();
  eye.transform().SetEulerAngles({0, 90, 0});  // looks along +x, its right is -z
  Object& road = harness.world().CreateObject("Road");
  road.AddComponent<MeshFilter>().SetMesh(Primitives::Box({20, 1, 1}));
  // The box is 20 long, so it spans x = 10 to 30, and with the camera at the origin x is the
  // depth. A bend of 0.01 then shifts the near end by 0.01 x 100 = 1 and the far end by 0.01 x 900
  // = 9.
  road.transform().SetPosition({20, 0, 0});
  MeshRenderer& renderer = road.AddComponent<MeshRenderer>();
  harness.RunFrames(1);
  // A copy, since the next frame replaces the draws; bent can be a reference because it is last
  // read before another frame runs.
  const std::vector<Vertex> straight = null->draws().at(0).vertices;
  renderer.sharedMaterial()->SetFloat(MeshRenderer::kBendSideways, 0.01f);
  harness.RunFrames(1);
  const std::vector<Vertex>& bent = null->draws().at(0).vertices;
  ASSERT_EQ(bent.size(), straight.size());
  for (size_t i = 0; i < bent.size(); ++i) {
    const float depth = straight[i].position.x;
    const Vec3 expected = straight[i].position + Vec3{0, 0, -0.01f * depth * depth};
    EXPECT_LT((bent[i].position - expected).Magnitude(), 1e-3f) << i;
  }
  renderer.sharedMaterial()->SetFloat(MeshRenderer::kBendSideways, 0);
  harness.RunFrames(1);
  EXPECT_EQ(null->draws().at(0).vertices.at(0).position, straight.at(0).position);
}

class PrimitiveShapes : public ::testing::TestWithParam<const char*> {};

// Every primitive is consistent, has unit normals, and every face looks away from its centre.
TEST_P(PrimitiveShapes, AreValidWithOutwardUnitNormals) {
  const auto mesh = Primitives::ByName(GetParam());
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->IsValid());
  EXPECT_GT(mesh->triangleCount(), 0u);
  ASSERT_EQ(mesh->normals.size(), mesh->vertexCount());
  for (size_t i = 0; i < mesh->vertexCount(); ++i) {
    EXPECT_NEAR(mesh->normals[i].Magnitude(), 1.0f, 1e-4f) << i;
    // The shapes are centred on the origin, so an outward normal has a positive dot product with
    // its position. For a flat shape through the origin the dot is 0, and the small margin covers
    // rounding.
    EXPECT_GE(Vec3::Dot(mesh->normals[i], mesh->positions[i]), -1e-4f) << i;
  }
  const MeshData data = mesh->ToMeshData();
  EXPECT_EQ(data.positions.size(), mesh->vertexCount());
  EXPECT_EQ(data.indices, mesh->indices);
}

// Uneven sizes are included because stretching a round shape also tilts and stretches its normals,
// which must still come out at unit length and outward.
INSTANTIATE_TEST_SUITE_P(Names, PrimitiveShapes,
                         ::testing::Values("box", "sphere", "cylinder", "capsule", "cone", "plane",
                                           "quad", "box 0.2 1 3", "sphere 2 0.5 1",
                                           "cylinder 0.3 0.1 0.3", "cone 1 2 0.5",
                                           "capsule 0.2 0.9 0.3", "capsule 2 0.5 1"));

struct SizedShape {
  const char* name;
  Vec3 size;
};

class SizedPrimitives : public ::testing::TestWithParam<SizedShape> {};

// A sized solid fills its box exactly, centred, with its children's frame left unscaled.
TEST_P(SizedPrimitives, FillTheirBoxAboutTheOrigin) {
  const auto mesh = Primitives::ByName(GetParam().name);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, GetParam().name);
  const Bounds box = mesh->bounds();
  EXPECT_NEAR(box.center.x, 0, 1e-5f);
  EXPECT_NEAR(box.center.y, 0, 1e-5f);
  EXPECT_NEAR(box.center.z, 0, 1e-5f);
  EXPECT_NEAR(box.size().x, GetParam().size.x, 1e-4f);
  EXPECT_NEAR(box.size().y, GetParam().size.y, 1e-4f);
  EXPECT_NEAR(box.size().z, GetParam().size.z, 1e-4f);
}

// The last capsule is wider than it is tall: ends rounded with half its width, 1, would not fit in
// a height of 0.5.
INSTANTIATE_TEST_SUITE_P(Sizes, SizedPrimitives,
                         ::testing::Values(SizedShape{"box 0.2 1 3", {0.2f, 1, 3}},
                                           SizedShape{"sphere 2 0.5 1", {2, 0.5f, 1}},
                                           SizedShape{"cylinder 0.3 0.1 0.3", {0.3f, 0.1f, 0.3f}},
                                           SizedShape{"cone 1 2 0.5", {1, 2, 0.5f}},
                                           SizedShape{"capsule 0.2 0.9 0.2", {0.2f, 0.9f, 0.2f}},
                                           SizedShape{"capsule 2 0.5 1", {2, 0.5f, 1}}));

TEST(SizedPrimitives, CapsuleEndsStayRound) {
  // A long thin capsule: the ends' vertices lie on spheres of the thin side's radius.
  const auto mesh = Primitives::ByName("capsule 0.2 1 0.2");
  ASSERT_TRUE(mesh);
  for (const Vec3& p : mesh->positions) {
    // Half the height is 0.5 and the radius 0.1, so the end spheres are centred 0.4 above and
    // below the origin; a vertex at the very top, 0.5, is 0.1 away. Vertices up to 0.4 belong to
    // the straight side and are skipped.
    const float centre = p.y > 0 ? 0.4f : -0.4f;
    if (std::abs(p.y) > 0.4f + 1e-5f) {
      EXPECT_NEAR((p - Vec3{0, centre, 0}).Magnitude(), 0.1f, 1e-5f) << p.y;
    }
  }
}

TEST(SizedPrimitives, OtherNamesAndBadSizesGiveNothing) {
  // Covers a wrong count, zero, a negative, text for a number, sizes on a flat shape, an unknown
  // shape and stray blanks. nan is worth its own case, as nan <= 0 is false.
  for (const char* name : {"box 1 2", "box 1 2 3 4", "box 1 -2 3", "box 0 1 1", "sphere 1 x 1",
                           "plane 1 1 1", "quad 1 1 1", "pyramid 1 1 1", "box  ", "box 1 2 nan"}) {
    EXPECT_FALSE(Primitives::ByName(name)) << name;
  }
}

class LetterMeshes : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_.path() / "meshes"); }

  void Write(const std::string& key, const QMesh& mesh) {
    mesh.Save(folder_.path() / "meshes" / (key + ".qmesh"));
  }

  // Has to be declared before assets_, which is built from its path, as members are constructed in
  // order of declaration.
  TempFolder folder_;
  AssetStore assets_{{folder_.path()}};
  LogCapture log_;
};

TEST_F(LetterMeshes, LoadByKeyOnceAndShared) {
  QMesh letter;
  letter.name = "letter_alfa";
  // Each vertex holds position, normal and uv together; the loaded mesh keeps them in parallel
  // arrays, checked below at indices where a mix-up would show.
  letter.vertices = {{{0, 0, 0}, {0, 0, -1}, {0, 0}},
                     {{1, 0, 0}, {0, 0, -1}, {1, 0}},
                     {{0, 1, 0}, {0, 0, -1}, {0, 1}}};
  letter.indices = {0, 1, 2};
  Write("letter_alfa", letter);
  MeshLibrary library(assets_);
  const auto mesh = library.Find("letter_alfa", "the test");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "letter_alfa");
  EXPECT_EQ(mesh->positions[1], (Vec3{1, 0, 0}));
  EXPECT_EQ(mesh->normals[2], (Vec3{0, 0, -1}));
  EXPECT_EQ(mesh->uvs[2], (Vec2{0, 1}));
  EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 1, 2}));
  // The same pointer, not just equal contents: a second Find hands out the mesh already loaded.
  EXPECT_EQ(library.Find("letter_alfa", "the test"), mesh);
}

TEST_F(LetterMeshes, BadKeysAndFilesAreLoggedWithTheirName) {
  {
    // Writes four bytes and nothing more, so reading fails at byte 4, where the version should
    // follow. The inner scope closes the stream before the library reads the file.
    std::ofstream broken(folder_.path() / "meshes" / "letter_broken.qmesh", std::ios::binary);
    broken << "QMSH";
  }
  MeshLibrary library(assets_);
  EXPECT_FALSE(library.Find("letter_missing", "the test"));
  EXPECT_TRUE(log_.ContainsError(
      "Mesh \"letter_missing\" asked for by the test: no meshes/letter_missing.qmesh in "));
  EXPECT_FALSE(library.Find("letter_broken", "the test"));
  EXPECT_TRUE(log_.ContainsError("letter_broken.qmesh: file ends inside the version at byte 4"));
  EXPECT_FALSE(library.Find("../meshes/letter_alfa", "the test"));
  EXPECT_TRUE(log_.ContainsError("is not an asset name: it has a \"..\" part"));
  // Asking again neither retries nor repeats the message.
  library.Find("letter_missing", "the test");
  // The message names the key twice, so a count of 1 means one message. As the failure is
  // remembered, a file added after a failed Find goes unnoticed by the same library.
  EXPECT_EQ(log_.Count("letter_missing"), 1);
}

}  // namespace
}  // namespace engine

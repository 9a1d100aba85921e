/*
 * Draws small scenes of meshes through the GL fixture and checks single pixels of the picture:
 * shading, textures, depth, blending and the sky. A test places meshes with AddMesh, adjusts
 * materials through the returned renderers, then calls Shoot, so changes have to come before that
 * call. Nearer means a smaller z, and a pixel's y counts up from the bottom. Pixel 640, 360 is the
 * centre, and one world unit is sampled as about 100 pixels.
 */
#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkyGradient.h"

namespace engine {
namespace {

class MeshGlRenderTest : public GlRenderTest {
 protected:
  MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 at,
                        ShaderKind shader, Color color) {
    Object& object = harness_.world().CreateObject(name);
    object.transform().SetPosition(at);
    object.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    renderer.SetSharedMaterial(material);
    return renderer;
  }
};

struct LightCase {
  const char* name;
  // The way the light travels, not where it comes from: +z runs from the camera into the scene and
  // so strikes the face that looks at the camera.
  Vec3 direction;
  uint8_t expected;  // grey level of a white face turned to the camera
};

class LitFace : public MeshGlRenderTest, public ::testing::WithParamInterface<LightCase> {};

// Ambient 0.2 plus a key light of 0.6 scaled by how squarely it meets the face.
TEST_P(LitFace, IsShadedByTheKeyLightAndAmbient) {
  SceneLighting& lighting = SceneLighting::Of(harness_.world());
  lighting.ambientColor = {0.2f, 0.2f, 0.2f, 1};
  lighting.keyColor = Color::White();
  lighting.keyIntensity = 0.6f;
  lighting.direction = GetParam().direction.Normalized();
  AddMesh("Box", Primitives::Box({2, 2, 2}), {0, 0, 0}, ShaderKind::Lit, Color::White());
  const Texture& shot = Shoot(std::string("lit-") + GetParam().name);
  const uint8_t level = GetParam().expected;
  EXPECT_PIXEL(shot, 640, 360, (Color32{level, level, level, 255}));
  EXPECT_PIXEL(shot, 640, 470, kSky.ToColor32());
}

INSTANTIATE_TEST_SUITE_P(Directions, LitFace,
                         ::testing::Values(LightCase{"head-on", {0, 0, 1}, 204},
                                           LightCase{"behind", {0, 0, -1}, 51},
                                           LightCase{"grazing", {1, 0, 0}, 51},
                                           LightCase{"sixty-degrees", {0.8660254f, 0, 0.5f}, 128}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest does not accept a dash in a parameter name, so "head-on"
                           // becomes "headon".
                           std::erase(name, '-');
                           return name;
                         });

TEST_F(MeshGlRenderTest, UnlitColourAndTextureShowAsTheyAre) {
  AddMesh("Red", Primitives::Quad(2), {-3, 0, 0}, ShaderKind::Unlit, {1, 0, 0, 1});
  MeshRenderer& textured =
      AddMesh("Textured", Primitives::Quad(2), {3, 0, 0}, ShaderKind::Unlit, Color::White());
  textured.material().mainTexture = SolidTexture(4, 4, {0, 200, 100, 255});
  const Texture& shot = Shoot("unlit");
  EXPECT_PIXEL(shot, 340, 360, (Color32{255, 0, 0, 255}));
  EXPECT_PIXEL(shot, 940, 360, (Color32{0, 200, 100, 255}));
}

// Offset by half, a repeating texture shows its left half again on the right; a clamped one
// stretches its last column.
TEST_F(MeshGlRenderTest, ARepeatingTextureWrapsPastItsEdge) {
  // Each call makes a new texture, because repeating is set on the texture itself: with one shared
  // by both renderers, SetRepeat would wrap the clamped quad too.
  auto halves = [] {
    auto texture = std::make_shared<Texture>(16, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 16; ++x)
        texture->SetPixel(x, y, x < 8 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    return texture;
  };
  MeshRenderer& repeating =
      AddMesh("Repeating", Primitives::Quad(2), {-3, 0, 0}, ShaderKind::Unlit, Color::White());
  MeshRenderer& clamped =
      AddMesh("Clamped", Primitives::Quad(2), {3, 0, 0}, ShaderKind::Unlit, Color::White());
  for (MeshRenderer* renderer : {&repeating, &clamped}) {
    renderer->material().mainTexture = halves();
    renderer->material().mainTextureOffset = {0.5f, 0};
  }
  repeating.material().mainTexture->SetRepeat(true);
  const Texture& shot = Shoot("repeat");
  // At 260 the quad's u is 0.1, and the offset makes it 0.6, in the blue half. At 380 it is 0.7 +
  // 0.5 = 1.2: wrapped that is 0.2, in the red half, while clamped it stays on the last, blue
  // column.
  EXPECT_PIXEL(shot, 260, 360, (Color32{0, 0, 255, 255}));
  EXPECT_PIXEL(shot, 380, 360, (Color32{255, 0, 0, 255})) << "wrapped round";
  EXPECT_PIXEL(shot, 980, 360, (Color32{0, 0, 255, 255})) << "clamped";
}

TEST_F(MeshGlRenderTest, NearerOpaqueMeshHidesFartherWhateverTheOrder) {
  // Created first, so painting in order of creation without a depth test would leave the centre
  // blue.
  AddMesh("Near", Primitives::Quad(2), {0, 0, -1}, ShaderKind::Unlit, {0, 1, 0, 1});
  AddMesh("Far", Primitives::Quad(4), {0, 0, 1}, ShaderKind::Unlit, {0, 0, 1, 1});
  const Texture& shot = Shoot("depth");
  EXPECT_PIXEL(shot, 640, 360, (Color32{0, 255, 0, 255}));
  EXPECT_PIXEL(shot, 640, 530, (Color32{0, 0, 255, 255}));
}

TEST_F(MeshGlRenderTest, TransparentMeshBlendsOverWhatIsBehind) {
  AddMesh("Back", Primitives::Quad(4), {0, 0, 1}, ShaderKind::Unlit, {1, 0, 0, 1});
  MeshRenderer& glass =
      AddMesh("Glass", Primitives::Quad(2), {0, 0, -1}, ShaderKind::Unlit, {0, 0, 1, 0.5f});
  glass.material().transparent = true;
  // Half blue over half red: 0.5 x 255 = 127.5, which rounds to 128 in both channels.
  EXPECT_PIXEL(Shoot("transparent"), 640, 360, (Color32{128, 0, 128, 255}));
}

TEST_F(MeshGlRenderTest, SkyGradientFillsBehindEverything) {
  SkyGradient& sky = camera_->object().AddComponent<SkyGradient>();
  sky.top = {0, 0, 1, 1};
  sky.bottom = {1, 1, 0, 1};
  AddMesh("Front", Primitives::Quad(1), {0, 0, 0}, ShaderKind::Unlit, {0, 1, 0, 1});
  const Texture& shot = Shoot("sky");
  EXPECT_PIXEL(shot, 640, 360, (Color32{0, 255, 0, 255}));
  EXPECT_PIXEL(shot, 100, 1, (Color32{255, 255, 0, 255}));
  EXPECT_PIXEL(shot, 100, 718, (Color32{0, 0, 255, 255}));
  // 200 / 720 = 0.28 of the way up, so yellow keeps 0.72 x 255 = 184 and blue reaches about 71;
  // the tolerance of 6 covers the rounding.
  EXPECT_TRUE(Near(shot.GetPixel(100, 200), (Color32{185, 185, 70, 255}), 6))
      << Describe(shot.GetPixel(100, 200));
}

}  // namespace
}  // namespace engine

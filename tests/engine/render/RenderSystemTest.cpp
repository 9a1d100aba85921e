/*
 * Runs whole frames of the render system against a NullRenderer and checks the draws and clears it
 * records. The fixture installs the system in a fresh world; a test then adds a camera and
 * sprites, runs frames and reads null_, whose draws are those of the last frame. Sprites are
 * sorted and batched, and the screen batch follows after the world. The last test leaves the
 * fixture's world alone and loads a camera and a sprite from a scene file into a world of its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A renderable that fails, to show one bad component does not stop the frame.
class ThrowingRenderable : public Component, public Renderable {
 public:
  void Collect(RenderQueue&) override { throw std::runtime_error("broken mesh"); }
};

class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() {
    auto renderer = std::make_unique<NullRenderer>();
    // Taken before the move, after which the render system owns the renderer and the tests only
    // look at it through this pointer.
    null_ = renderer.get();
    RenderSystem::Options options;
    // Listed from back to front: a layer's place here decides its place in the drawing order.
    options.sortingLayers = {"Background", "Default", "Front"};
    render_ = &RenderSystem::Install(harness_.world(), std::move(renderer), options);
  }

  Camera& MakeCamera(float depth = 0) {
    Object& object = harness_.world().CreateObject("Camera");
    // Looks along +z, so of two sprites the one with the smaller z is nearer.
    object.transform().SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    camera.depth = depth;
    return camera;
  }

  // A 200x100 pixel sprite: 2x1 world units.
  static std::shared_ptr<Sprite> MakeSprite(Vec2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(200, 100), Rect{0, 0, 200, 100},
                                    pivot);
  }

  // A default argument is evaluated at each call, so a renderer made without naming a sprite gets
  // a texture of its own. That keeps its draw apart from others, and the sorting test identifies
  // draws by it. Pass nullptr for a renderer with no sprite.
  SpriteRenderer& MakeSpriteRenderer(const std::string& name, Vec3 position,
                                     std::shared_ptr<Sprite> sprite = MakeSprite()) {
    Object& object = harness_.world().CreateObject(name);
    object.transform().SetPosition(position);
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    return renderer;
  }

  testing::World harness_;
  NullRenderer* null_ = nullptr;
  RenderSystem* render_ = nullptr;
};

TEST_F(RenderSystemTest, SpriteQuadSitsOnItsPivotInWorldUnits) {
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = MakeSpriteRenderer("Sprite", {1, 2, 0}, MakeSprite({0, 0}));
  sprite.transform().SetLocalScale({2, 2, 1});
  sprite.color = Color{1, 0, 0, 0.5f};
  harness_.RunFrames(1);
  ASSERT_EQ(null_->draws().size(), 1u);
  const auto& draw = null_->draws()[0];
  ASSERT_EQ(draw.vertices.size(), 4u);
  EXPECT_EQ(draw.vertices[0].position, (Vec3{1, 2, 0}));
  // The pivot is the lower left corner, so the 2x1 sprite scaled by 2 spans 4x2 units, from (1, 2)
  // to (5, 4).
  EXPECT_EQ(draw.vertices[2].position, (Vec3{5, 4, 0}));
  EXPECT_EQ(draw.vertices[0].uv, (Vec2{0, 0}));
  EXPECT_EQ(draw.vertices[2].uv, (Vec2{1, 1}));
  EXPECT_EQ(draw.vertices[0].color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(draw.indices.size(), 6u);
  EXPECT_EQ(draw.state.texture, sprite.GetSprite()->texture());
  // The vertices are already in world space, so the draw's transform is the camera's alone.
  for (int i = 0; i < 16; ++i)
    EXPECT_FLOAT_EQ(draw.transform.m[i], camera.viewProjectionMatrix().m[i]);

  sprite.flipX = true;
  harness_.RunFrames(1);
  const auto& flipped = null_->draws()[0];
  // Mirrored about the pivot: it now reaches left of the object.
  EXPECT_EQ(flipped.vertices[0].position, (Vec3{1, 2, 0}));
  // The 4 units of width now run left: 1 - 4 = -3. The uv stays with its vertex, so it is the
  // moved corners that mirror the image.
  EXPECT_EQ(flipped.vertices[2].position, (Vec3{-3, 4, 0}));
  EXPECT_EQ(flipped.vertices[2].uv, (Vec2{1, 1}));
}

TEST_F(RenderSystemTest, SpritesSortByLayerThenOrderThenDistance) {
  // The entries set one rule against another: "background" has the highest order and is nearest,
  // yet its layer puts it first; "raised" is the farthest, yet its order puts it after "near".
  // Distance counts only between equals: with the camera at -10, "far" is 14 away and "near" 9,
  // and the farther is drawn first.
  struct Entry {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Listed in the order they are made; expected draw order in the comments.
  const Entry entries[] = {
      {"front", "Front", 0, 0},             // 5
      {"near", "Default", 0, -1},           // 3 (nearer than "far")
      {"far", "Default", 0, 4},             // 2
      {"raised", "Default", 2, 9},          // 4
      {"background", "Background", 7, -5},  // 0
      {"low", "Default", -1, 0},            // 1
      {"unknown layer", "Nowhere", 0, -2},  // 3.5: drawn as Default, nearest
  };
  MakeCamera();
  std::map<const Texture*, std::string> names;
  for (const Entry& entry : entries) {
    SpriteRenderer& renderer = MakeSpriteRenderer(entry.name, {0, 0, entry.z});
    renderer.sortingLayer = entry.layer;
    renderer.orderInLayer = entry.order;
    names[renderer.GetSprite()->texture().get()] = entry.name;
  }
  harness_.RunFrames(1);
  std::vector<std::string> order;
  for (const auto& draw : null_->draws()) order.push_back(names[draw.state.texture.get()]);
  EXPECT_EQ(order, (std::vector<std::string>{"background", "low", "far", "near", "unknown layer",
                                             "raised", "front"}));
  EXPECT_TRUE(harness_.log().ContainsError("Nowhere"));
}

TEST_F(RenderSystemTest, SpritesSharingATextureGoInOneDraw) {
  MakeCamera();
  const auto shared = MakeSprite();
  for (int i = 0; i < 5; ++i) MakeSpriteRenderer("Copy", {float(i), 0, 0}, shared);
  harness_.RunFrames(1);
  ASSERT_EQ(null_->draws().size(), 1u);
  EXPECT_EQ(null_->draws()[0].vertices.size(), 20u);
  // Each quad's indices are shifted by the vertices before it: the fifth starts at 16, so its last
  // index is 16 + 3 = 19.
  EXPECT_EQ(null_->draws()[0].indices.back(), 19u);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderIntoTheLetterbox) {
  Camera& top = MakeCamera(5);
  top.SetViewportRect({0.5f, 0, 0.5f, 1});
  top.clearColor = false;
  Camera& bottom = MakeCamera(-1);
  bottom.backgroundColor = Color::Green();
  // The picture keeps a 16:9 shape: at 1920 wide it is 1080 high, and the remaining 120 rows
  // become two bars of 60.
  render_->SetDrawableSize(1920, 1200);
  harness_.RunFrames(1);
  const auto& clears = null_->clears();
  // One clear for the whole window, then one per camera with the lower depth first, although that
  // camera was made second. Turning clearColor off drops only the colour; depth is still cleared,
  // so what the earlier camera drew cannot hide this one's picture.
  ASSERT_EQ(clears.size(), 3u);
  EXPECT_EQ(clears[0].viewport, (PixelViewport{0, 0, 1920, 1200})) << "the bars";
  EXPECT_EQ(clears[1].viewport, (PixelViewport{0, 60, 1920, 1080}));
  EXPECT_TRUE(clears[1].color);
  EXPECT_EQ(clears[1].value, Color::Green());
  EXPECT_EQ(clears[2].viewport, (PixelViewport{960, 60, 960, 1080}));
  EXPECT_FALSE(clears[2].color);
  EXPECT_TRUE(clears[2].depth);
}

TEST_F(RenderSystemTest, OnlyActiveRenderablesOnDrawnLayersAppear) {
  Camera& camera = MakeCamera();
  camera.cullingMask = ~(1 << 5);
  MakeSpriteRenderer("Hidden layer", {0, 0, 0}).object().SetLayer(5);
  MakeSpriteRenderer("Disabled", {0, 0, 0}).SetEnabled(false);
  MakeSpriteRenderer("Inactive", {0, 0, 0}).object().SetActive(false);
  MakeSpriteRenderer("Transparent", {0, 0, 0}).color.a = 0;
  SpriteRenderer& missing = MakeSpriteRenderer("Missing", {0, 0, 0}, nullptr);
  // With no sprite set, the name is looked up. It is not found, and the second frame below must
  // not report it again.
  missing.sprite.name = "no-such-sprite";
  harness_.world().CreateObject("Broken").AddComponent<ThrowingRenderable>();
  harness_.RunFrames(2);
  EXPECT_TRUE(null_->draws().empty());
  EXPECT_EQ(harness_.log().Count("no-such-sprite"), 1) << "a missing sprite is reported once";
  EXPECT_TRUE(harness_.log().ContainsError("broken mesh"));
  EXPECT_EQ(render_->framesRendered(), 2);
}

TEST_F(RenderSystemTest, ScreenBatchDrawsAfterTheWorldInSubmissionOrder) {
  MakeCamera();
  MakeSpriteRenderer("World", {0, 0, 0});
  int passes = 0;
  // A pass is called in each frame, unlike draws put on screen() directly, which last for one. It
  // adds to the batch after those, so the blue rect comes last.
  render_->AddScreenPass([&](ScreenBatch& batch) {
    ++passes;
    batch.DrawRect({100, 100, 50, 50}, Color::Blue());
  });
  const auto icon = std::make_shared<Texture>(4, 4);
  render_->screen().DrawRect({0, 0, 10, 10}, Color::Red());
  render_->screen().DrawQuad({Vec2{0, 0}, Vec2{8, 0}, Vec2{8, 8}, Vec2{0, 8}}, icon, {0, 0, 1, 1},
                             Color::White());
  harness_.RunFrames(1);
  const auto& draws = null_->draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_EQ(draws[1].vertices[0].color, Color::Red().ToColor32());
  EXPECT_EQ(draws[2].state.texture, icon);
  EXPECT_EQ(draws[3].vertices[0].color, Color::Blue().ToColor32());
  // Reference pixels straight to clip space.
  const Vec3 corner = draws[3].transform.MultiplyPoint(draws[3].vertices[2].position);
  EXPECT_EQ(corner, (Vec3{150.0f / 640 - 1, 150.0f / 360 - 1, 0}));

  harness_.RunFrames(1);
  EXPECT_EQ(null_->draws().size(), 2u) << "draws made in a frame are drawn once";
  EXPECT_EQ(passes, 2);
}

TEST_F(RenderSystemTest, WithDrawingOffNothingIsDrawnAndTheScreenBatchIsDiscarded) {
  MakeCamera();
  MakeSpriteRenderer("World", {0, 0, 0});
  render_->SetDrawing(false);
  render_->screen().DrawRect({0, 0, 10, 10}, Color::Red());
  // The queued rect is dropped during these frames instead of being held back, so it does not
  // appear once drawing is on again.
  harness_.RunFrames(2);
  EXPECT_TRUE(null_->draws().empty());
  EXPECT_EQ(render_->framesRendered(), 0);

  render_->SetDrawing(true);
  harness_.RunFrames(1);
  EXPECT_EQ(null_->draws().size(), 1u) << "the world only: the rect queued earlier is gone";
}

TEST_F(RenderSystemTest, DrawsWithIndicesPastTheirVerticesAreRefused) {
  const Vertex vertices[3] = {};
  // Three vertices allow indices 0 to 2. The check is made on submission, so no camera or frame is
  // needed, and the whole draw is refused, not just the bad corner.
  const uint32_t bad[3] = {0, 1, 3};
  render_->screen().DrawTriangles({}, vertices, bad);
  EXPECT_TRUE(render_->screen().empty());
  EXPECT_TRUE(harness_.log().ContainsError("vertex index 3 of 3"));
}

TEST_F(RenderSystemTest, ScenesAuthorCamerasAndSpritesByName) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("quillora-render-scene-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "art");
  std::filesystem::create_directories(folder / "scenes");
  ASSERT_TRUE(Texture(50, 20).SavePng(folder / "art" / "cloud.png"));
  std::ofstream(folder / "scenes" / "Sky.json") << R"({"objects": [
    {"id": 1, "name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
      "orthographic": true, "orthographicSize": 3, "backgroundColor": "#102030",
      "viewport": [0, 0, 0.5, 1], "depth": 2, "cullingMask": 3, "clearDepth": false}}]},
    {"id": 2, "name": "Cloud", "components": [{"type": "SpriteRenderer", "fields": {
      "sprite": "cloud", "color": [1, 1, 1, 0.5], "flipY": true, "sortingLayer": "Front",
      "orderInLayer": 4}}]}]})";
  // The scene file names its component types, so they are registered before LoadScene.
  RegisterRenderComponents();
  testing::World harness({.assetRoots = {folder}});
  ASSERT_TRUE(harness.LoadScene("Sky"));
  Camera* camera = Camera::Main(harness.world());
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_EQ(camera->orthographicSize, 3.0f);
  // The hex pairs are 16, 32 and 48 out of 255; with no alpha digits in the text, alpha is 1.
  EXPECT_EQ(camera->backgroundColor, (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
  EXPECT_EQ(camera->viewportRect(), (Rect{0, 0, 0.5f, 1}));
  EXPECT_EQ(camera->depth, 2.0f);
  EXPECT_EQ(camera->cullingMask, 3);
  EXPECT_FALSE(camera->clearDepth);
  auto* cloud = harness.world().Find("Cloud")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(cloud->GetSprite());
  EXPECT_EQ(cloud->GetSprite()->texture()->width(), 50);
  EXPECT_TRUE(cloud->flipY);
  EXPECT_EQ(cloud->sortingLayer, "Front");
  EXPECT_EQ(cloud->orderInLayer, 4);
  // A copy shares the sprite.
  Object& copy = harness.world().Instantiate(cloud->object());
  EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->GetSprite(), cloud->GetSprite());
  EXPECT_FALSE(harness.log().ContainsError("Sky.json"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine

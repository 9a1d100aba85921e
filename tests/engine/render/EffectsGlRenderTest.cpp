/*
 * Draws lines and particles through real OpenGL ES and checks single pixels of the screenshot.
 * Sample points are chosen in pairs, one just inside the expected shape and one just outside, so
 * that both its place and its size are tested.
 */
#include <gtest/gtest.h>

#include "GlRenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// World (x, y) is screen (640 + 100x, 360 + 100y) through the fixture's camera.
TEST_F(GlRenderTest, LineIsARibbonOfItsWidthThroughItsPoints) {
  LineRenderer& line = harness_.world().CreateObject("Line").AddComponent<LineRenderer>();
  line.SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, 2, 0}});
  // A width of 0.4 is 40 pixels, 20 on either side of the path. The level part covers y from 340
  // to 380, so 378 is yellow and 384 is sky. The upright part covers x from 620 to 660, so 664 is
  // sky.
  line.startWidth = line.endWidth = 0.4f;
  line.startColor = line.endColor = {1, 1, 0, 1};
  const Texture& shot = Shoot("line");
  const Color32 yellow{255, 255, 0, 255};
  EXPECT_PIXEL(shot, 440, 360, yellow);
  EXPECT_PIXEL(shot, 440, 378, yellow);
  EXPECT_PIXEL(shot, 440, 384, kSky.ToColor32());
  EXPECT_PIXEL(shot, 640, 500, yellow);
  EXPECT_PIXEL(shot, 655, 345, yellow);  // the outer corner of the bend is filled
  EXPECT_PIXEL(shot, 664, 500, kSky.ToColor32());
  EXPECT_PIXEL(shot, 800, 360, kSky.ToColor32());
}

TEST_F(GlRenderTest, ParticlesDrawInTheWorldAndOnTheScreen) {
  Object& sparks = harness_.world().CreateObject("Sparks");
  sparks.transform().SetPosition({-3, 0, 0});
  ParticleSystem& world = sparks.AddComponent<ParticleSystem>();
  // Zero speed, a zero radius and a single burst at time 0 leave one particle exactly at the
  // object's position, so its pixels can be predicted.
  world.startSpeed = {0, 0};
  world.startSize = {1, 1};
  world.shapeRadius = 0;
  world.emissionRate = 0;
  world.bursts = {{0, 1}};
  world.startColor = world.startColor2 = {1, 0, 0, 1};
  Object& badge = harness_.world().CreateObject("Badge");
  badge.transform().SetPosition({1000, 200, 0});
  ParticleSystem& screen = badge.AddComponent<ParticleSystem>();
  // In UI space positions and sizes are pixels: the 40-pixel square covers y from 180 to 220, so
  // 230 is sky. The world particle is 1 unit, or 100 pixels, and ends at y = 410.
  screen.uiSpace = true;
  screen.startSpeed = {0, 0};
  screen.startSize = {40, 40};
  screen.shapeRadius = 0;
  screen.emissionRate = 0;
  screen.bursts = {{0, 1}};
  screen.startColor = screen.startColor2 = {0, 1, 0, 1};
  const Texture& shot = Shoot("particles");
  EXPECT_PIXEL(shot, 340, 360, (Color32{255, 0, 0, 255}));
  EXPECT_PIXEL(shot, 340, 420, kSky.ToColor32());
  EXPECT_PIXEL(shot, 1000, 200, (Color32{0, 255, 0, 255}));
  EXPECT_PIXEL(shot, 1000, 230, kSky.ToColor32());
}

}  // namespace
}  // namespace engine

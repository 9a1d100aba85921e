#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class Canvas;
class GlyphAtlasTextures;
class Graphic;
class Object;
class ParticleSystem;
class ScreenBatch;
class TextEngine;
class Transform;
class UiBlocker;
class World;

// Lays out and draws every canvas each frame (after the tweens, into the screen batch), and
// answers which UI element is under a screen point. Owns the UI's text engine.
class UiSystem {
 public:
  // One graphic as drawn this frame.
  struct Item {
    Graphic* graphic = nullptr;
    // Or UI-space particles, drawn in their place among the elements; never hit by a touch.
    ParticleSystem* particles = nullptr;
    std::optional<Rect> clip;  // screen box of the scroll view it is inside
    float alpha = 1.0f;        // what the canvas groups above leave
    bool blocksRaycasts = true;
    // The canvas being drawn, not one met below it.
    bool canvasRoot = false;
  };

  static UiSystem& Install(World& world);
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Updates every layout and returns the graphics in draw order, bottom first.
  const std::vector<Item>& Collect();
  // The topmost element under `screen` that takes touches (a blocker's object while one is
  // on), or none.
  Object* Raycast(Vec2 screen);
  // Draws every canvas into `batch`.
  void Draw(ScreenBatch& batch);

  TextEngine& text();
  GlyphAtlasTextures& glyphs();

 private:
  struct Walk {
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // The canvas being drawn, not one met below it.
    bool canvasRoot = false;
  };
  void Visit(Transform& node, Walk walk);
  // What the canvas groups above a canvas that draws on its own pass down to it.
  static Walk Inherited(const Transform& canvas);
  const std::vector<Canvas*>& RootCanvases();
  Object* ActiveBlocker();

  World& world_;
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<GlyphAtlasTextures> glyphs_;
  std::vector<Item> items_;
  // Buffers of the frame's searches.
  std::vector<Canvas*> canvases_;
  std::vector<UiBlocker*> blockers_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A backend without a GPU, for headless logic tests: it keeps what it was asked to do in the
// current frame, so tests can check what would have been drawn and in which order.
class NullRenderer : public Renderer {
 public:
  struct RecordedDraw {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    DrawState state;
    Mat4 transform;
    PixelViewport viewport;
  };
  struct RecordedClear {
    PixelViewport viewport;
    bool color = false;
    Color value;
    bool depth = false;
  };

  std::string_view name() const override { return "null"; }
  void BeginFrame(int drawableWidth, int drawableHeight, const Color& background) override;
  void SetViewport(const PixelViewport& viewport) override { viewport_ = viewport; }
  void Clear(const Color* color, bool depth) override;
  void Draw(const DrawCall& call) override;
  void EndFrame() override {}
  std::shared_ptr<Texture> ReadPixels() override { return nullptr; }

  int frames() const { return frames_; }
  const std::vector<RecordedDraw>& draws() const { return draws_; }
  const std::vector<RecordedClear>& clears() const { return clears_; }

 private:
  int frames_ = 0;
  PixelViewport viewport_;
  std::vector<RecordedDraw> draws_;
  std::vector<RecordedClear> clears_;
};

}  // namespace engine

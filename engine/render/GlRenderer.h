#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

// The OpenGL ES 3.0 backend. It draws with the context current when it was made (the
// window's) and must be destroyed while that context still exists.
class GlRenderer : public Renderer {
 public:
  // Nothing (and the reason logged) when the shaders do not build on this context.
  static std::unique_ptr<GlRenderer> Create();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  std::string_view name() const override { return "OpenGL ES 3"; }
  void BeginFrame(int drawableWidth, int drawableHeight, const Color& background) override;
  void SetViewport(const PixelViewport& viewport) override;
  void Clear(const Color* color, bool depth) override;
  void Draw(const DrawCall& call) override;
  // Opaque, as the screen shows it.
  std::shared_ptr<Texture> ReadPixels() override;

  size_t residentTextures() const { return textures_.size(); }

 private:
  struct Resident {
    std::weak_ptr<Texture> texture;
    unsigned name = 0;
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    bool repeat = false;
  };

  GlRenderer() = default;
  bool Build();
  // The GL texture for a draw, uploading what changed.
  unsigned Bind(const std::shared_ptr<Texture>& texture);
  void Upload(Resident& resident, Texture& texture);
  void ApplyState(const DrawState& state);
  void ForgetDeadTextures();

  unsigned program_ = 0;
  int transformLocation_ = -1;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned white_ = 0;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  std::unordered_map<uint64_t, Resident> textures_;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec4.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
  Lit,     // the key light and the ambient light shade it
  Unlit,   // texture times colour, as it is
  Sprite,  // unlit and blended, drawn with the transparent queue
};

// How a surface looks: a shader, a main texture tinted by a colour, and parameters by name for
// the shaders that read them. Renderers hold materials through shared pointers, so a change to
// a shared material shows on every object that uses it.
class Material {
 public:
  explicit Material(ShaderKind shader = ShaderKind::Lit) : shader(shader) {}

  ShaderKind shader;
  std::shared_ptr<Texture> mainTexture;
  Color color = Color::White();
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  // Blended and drawn far to near after the opaque surfaces; sprites always are.
  bool transparent = false;

  bool drawsTransparent() const { return transparent || shader == ShaderKind::Sprite; }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
  void SetVector(const std::string& name, const Vec4& value) { vectors_[name] = value; }
  // Nothing when the parameter was never set.
  std::optional<float> GetFloat(const std::string& name) const { return Find(floats_, name); }
  std::optional<Color> GetColor(const std::string& name) const { return Find(colors_, name); }
  std::optional<Vec4> GetVector(const std::string& name) const { return Find(vectors_, name); }

  // The texture coordinate drawn for a mesh's own one.
  Vec2 MapUv(Vec2 uv) const {
    return {uv.x * mainTextureScale.x + mainTextureOffset.x,
            uv.y * mainTextureScale.y + mainTextureOffset.y};
  }

 private:
  template <class T>
  static std::optional<T> Find(const std::map<std::string, T, std::less<>>& values,
                               const std::string& name) {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vec4, std::less<>> vectors_;
};

}  // namespace engine

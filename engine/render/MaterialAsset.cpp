#include "engine/render/MaterialAsset.h"

#include <optional>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldValue.h"

namespace engine {
namespace {

struct MaterialFields {
  std::string shader = "lit";
  Color color = Color::White();
  std::string texture;
  bool transparent = false;

  template <class V>
  void VisitFields(V&& visit) {
    visit("shader", shader);
    visit("color", color);
    visit("texture", texture);
    visit("transparent", transparent);
  }
};

std::optional<ShaderKind> ShaderNamed(const std::string& name) {
  if (name == "lit") return ShaderKind::Lit;
  if (name == "unlit") return ShaderKind::Unlit;
  if (name == "sprite") return ShaderKind::Sprite;
  return std::nullopt;
}

}  // namespace

const std::shared_ptr<Material>& MaterialAsset::Resolve(const Component& asker) {
  if (material && !material->mainTexture && !texture.name.empty()) {
    if (const auto& sprite = texture.Resolve(asker)) {
      material->mainTexture = sprite->texture();
      const Rect uv = sprite->uvRect();
      material->mainTextureOffset = {uv.x, uv.y};
      material->mainTextureScale = {uv.width, uv.height};
    }
  }
  return material;
}

void ReadField(FieldReader& reader, MaterialAsset& value) {
  MaterialFields fields;
  ReadValue(reader, fields);
  const std::optional<ShaderKind> shader = ShaderNamed(fields.shader);
  if (!shader) {
    reader.Fail("unknown shader \"" + fields.shader + "\" (lit, unlit or sprite)");
    return;
  }
  auto material = std::make_shared<Material>(*shader);
  material->color = fields.color;
  material->transparent = fields.transparent;
  value.material = std::move(material);
  value.texture = SpriteAsset();
  value.texture.name = fields.texture;
}

}  // namespace engine

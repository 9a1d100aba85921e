/*
 * Turns an authored material field into a Material that renderers can share. ReadField either
 * builds one from the listed members or, for a lone "ref", takes over the asset of another
 * object's renderer. The texture stays a name until Resolve looks it up for a component that
 * draws, and the result is written into the shared Material, so holders of the same pointer see it
 * too.
 */
#include "engine/render/MaterialAsset.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

struct MaterialFields {
  std::string shader = "lit";
  Color color = Color::White();
  std::string texture;
  bool repeat = false;
  bool transparent = false;

  template <class V>
  void VisitFields(V&& visit) {
    visit("shader", shader);
    visit("color", color);
    visit("texture", texture);
    visit("repeat", repeat);
    visit("transparent", transparent);
  }
};

std::optional<ShaderKind> ShaderNamed(const std::string& name) {
  if (name == "lit") return ShaderKind::Lit;
  if (name == "unlit") return ShaderKind::Unlit;
  if (name == "sprite") return ShaderKind::Sprite;
  return std::nullopt;
}

// The material of the renderer on the referenced object, as that renderer shares it.
void ReadSharedMaterial(FieldReader& reader, MaterialAsset& value) {
  reader.ReadReference([&value](Object* target) {
    MeshRenderer* renderer = target ? target->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) return false;
    // Called for its side effect: a renderer without a material makes its default one here, so the
    // copy below shares that pointer instead of taking a null.
    renderer->sharedMaterial();
    value = renderer->materialAsset;
    return true;
  });
}

}  // namespace

const std::shared_ptr<Material>& MaterialAsset::Resolve(const Component& asker) {
  // A main texture already set, by an earlier call or from code, ends the lookup; while the sprite
  // can't be found, each call tries again.
  if (material && !material->mainTexture && !texture.name.empty()) {
    if (const auto& sprite = texture.Resolve(asker)) {
      material->mainTexture = sprite->texture();
      if (repeat) material->mainTexture->SetRepeat(true);
      // The sprite may be part of a larger texture: with uv.x 0.25 and width 0.5, a mesh's u of 1
      // lands at 0.75.
      const Rect uv = sprite->uvRect();
      material->mainTextureOffset = {uv.x, uv.y};
      material->mainTextureScale = {uv.width, uv.height};
    }
  }
  return material;
}

void ReadField(FieldReader& reader, MaterialAsset& value) {
  const std::vector<std::string> names = reader.MemberNames();
  if (names.size() == 1 && names[0] == "ref") {
    ReadSharedMaterial(reader, value);
    return;
  }
  MaterialFields fields;
  // No members: an empty object, or no object at all (already reported); the defaults hold.
  if (!names.empty()) ReadValue(reader, fields);
  const std::optional<ShaderKind> shader = ShaderNamed(fields.shader);
  if (!shader) {
    // Nothing has been written to value yet, so it keeps the material it had.
    reader.Fail("unknown shader \"" + fields.shader + "\" (lit, unlit or sprite)");
    return;
  }
  auto material = std::make_shared<Material>(*shader);
  material->color = fields.color;
  material->transparent = fields.transparent;
  value.material = std::move(material);
  value.texture = SpriteAsset();
  value.texture.name = fields.texture;
  value.repeat = fields.repeat;
}

}  // namespace engine

#include "game/rewards/Smoke.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace MinigamesDemo {

void Smoke::OnEnable() {
  for (const auto& puff : puffs_)
    if (puff) world().Destroy(*puff);
  puffs_.clear();
  if (!smokePrototype) return;
  smokePrototype->SetActive(false);
  engine::Transform* parent = smokePrototype->transform().parent();
  for (int i = 0; i < smokeParticlesCount; ++i) {
    engine::Object& puff = world().Instantiate(*smokePrototype, parent);
    puff.SetActive(true);
    puffs_.emplace_back(puff);
    const auto* rect = puff.GetComponent<engine::RectTransform>();
    StartSequence(Puff(puff, rect ? rect->anchoredPosition : engine::Vec2{}));
  }
}

// Each rise starts near the prototype's place: the offset is added to the place, where it was
// once added to twice the place, which sent puffs of a prototype away from its parent's origin
// off to the side.
engine::Sequence Smoke::Puff(engine::Ref<engine::Object> puff, engine::Vec2 first) {
  engine::Random& random = engine::Random::Shared();
  while (puff) {
    auto* rect = puff->GetComponent<engine::RectTransform>();
    auto* graphic = puff->GetComponent<engine::Graphic>();
    if (!rect) co_return;
    const engine::Vec2 start = first + engine::Vec2{random.Range(-spawnShift.x, spawnShift.x),
                                                    random.Range(-spawnShift.y, spawnShift.y)};
    const engine::Vec2 end = first + engine::Vec2{0, random.Range(minHeight, maxHeight)};
    const float size = random.Range(minSize, maxSize);
    const float speed = random.Range(minSpeed, maxSpeed);
    puff->transform().SetAsFirstSibling();
    float ratio = 0;
    while (ratio < 1 && puff) {
      // A speed of zero or less would hang on the first frame for ever.
      ratio = speed > 0
                  ? std::min(1.0f, ratio + static_cast<float>(world().clock().deltaTime()) * speed)
                  : 1;
      const float width = sizeOverRatio.Evaluate(ratio) * size;
      rect->SetSizeDelta({width, width});
      rect->SetAnchoredPosition(start + (end - start) * ratio);
      if (graphic) graphic->SetColor(colorOverRatio.Evaluate(ratio));
      co_await engine::NextFrame();
    }
  }
}

}  // namespace MinigamesDemo

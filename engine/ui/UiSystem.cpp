/*
 * Flattens the canvases, in sorting order, into one list of items, each with the clip box, alpha
 * and touch flag gathered on the way down. Draw runs through the list forwards and Raycast
 * backwards, so what is painted last is hit first. Both get it from Collect, which also updates
 * the layout and refills the shared items_, so a returned list holds only until the next Collect.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/GlyphAtlasTextures.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenBatch.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBlocker.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// Fonts are opened once per process: every world's text engine shares the faces.
FontLibrary& Fonts() {
  static FontLibrary fonts;
  return fonts;
}

// No box yet means no limit, so the result is `b`. Boxes that do not meet give an empty box, not
// an inverted one: x ranges 0..100 and 150..200 give left 150 and right 100, and the right is
// raised to 150.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float left = std::max(a->xMin(), b.xMin()), right = std::min(a->xMax(), b.xMax());
  const float bottom = std::max(a->yMin(), b.yMin()), top = std::min(a->yMax(), b.yMax());
  return Rect::MinMaxRect(left, bottom, std::max(left, right), std::max(bottom, top));
}

}  // namespace

UiSystem& UiSystem::Install(World& world) {
  if (UiSystem* existing = world.FindService<UiSystem>()) return *existing;
  auto system = std::make_shared<UiSystem>(world);
  UiSystem& result = *system;
  world.SetService(std::move(system));
  UiEventSystem::Install(world);
  // After the tweens, so the frame draws what they set; a world without a render system has
  // no batch and draws no UI.
  world.AddPhaseHook(FramePhase::Animation, [&world] {
    auto* batch = world.FindService<ScreenBatch>();
    if (!batch) return;
    UiSystem& ui = world.Service<UiSystem>();
    // A run that draws nothing still lays the canvases out: game code reads where they are.
    const auto* render = world.FindService<RenderSystem>();
    if (render && !render->drawing()) {
      ui.Collect();
    } else {
      ui.Draw(*batch);
    }
  });
  return result;
}

UiSystem::UiSystem(World& world) : world_(world) {}

// Defined here, where TextEngine and GlyphAtlasTextures are complete types, as the unique_ptr
// members need to delete them.
UiSystem::~UiSystem() = default;

// Built on first use. The glyph textures are made from this engine's atlas, so the two are created
// together, and glyphs() comes through here first.
TextEngine& UiSystem::text() {
  if (!text_) {
    text_ = std::make_unique<TextEngine>(Fonts().DefaultChain());
    glyphs_ = std::make_unique<GlyphAtlasTextures>(text_->atlas());
  }
  return *text_;
}

GlyphAtlasTextures& UiSystem::glyphs() {
  text();
  return *glyphs_;
}

const std::vector<Canvas*>& UiSystem::RootCanvases() {
  world_.FindObjectsOfType(canvases_);
  std::erase_if(canvases_, [](const Canvas* canvas) {
    if (!canvas->enabled()) return true;
    const Transform* parent = canvas->transform().parent();
    const bool nested = parent && parent->object().GetComponent<RectTransform>();
    return nested && !canvas->overrideSorting;  // drawn inside its parent canvas
  });
  // Stable, so canvases with equal sortingOrder keep the order the search gave them.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return canvases_;
}

const std::vector<UiSystem::Item>& UiSystem::Collect() {
  items_.clear();
  for (Canvas* canvas : RootCanvases()) Visit(canvas->transform(), Inherited(canvas->transform()));
  return items_;
}

// Starts at the parent, since Visit applies the canvas's own group. Groups of 0.5 and 0.4 above
// leave an alpha of 0.2. No clip is passed down, so a canvas that overrides sorting is not cut by
// a scroll view above it.
UiSystem::Walk UiSystem::Inherited(const Transform& canvas) {
  Walk walk;
  walk.canvasRoot = true;
  for (const Transform* above = canvas.parent(); above; above = above->parent()) {
    const CanvasGroup* group = above->object().GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    walk.alpha *= group->alpha;
    walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts;
  }
  walk.blocksRaycasts = walk.blocksRaycasts && walk.alpha > 0;
  return walk;
}

// Depth first, a node before its children, so children draw over it. `walk` is a copy: what a node
// changes reaches its own subtree but not its siblings.
void UiSystem::Visit(Transform& node, Walk walk) {
  Object& object = node.object();
  if (!object.activeInHierarchy()) return;
  // A canvas of its own below this one draws in its own turn.
  if (const Canvas* canvas = object.GetComponent<Canvas>();
      canvas && canvas->overrideSorting && !walk.canvasRoot)
    return;
  walk.canvasRoot = false;
  if (RectTransform* rect = object.GetComponent<RectTransform>()) rect->Sync();
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    walk.alpha *= group->alpha;
    // A group faded out entirely takes no touches: what cannot be seen cannot be tapped.
    walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts && walk.alpha > 0;
  }
  // Runs before the children are visited, so their Sync comes after it.
  if (HorizontalLayoutGroup* layout = object.GetComponent<HorizontalLayoutGroup>();
      layout && layout->enabled())
    layout->Arrange();
  if (Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->enabled())
    items_.push_back({graphic, nullptr, walk.clip, walk.alpha, walk.blocksRaycasts});
  if (ParticleSystem* particles = object.GetComponent<ParticleSystem>();
      particles && particles->enabled() && particles->uiSpace) {
    particles->MarkDrawnByCanvas();
    items_.push_back({nullptr, particles, walk.clip, walk.alpha, false});
  }
  // Comes after the node's own graphic was added, so the viewport cuts the children but not a
  // background on the scroll view itself.
  if (ScrollView* scroll = object.GetComponent<ScrollView>(); scroll && scroll->enabled())
    walk.clip = Intersect(walk.clip, scroll->ViewportScreenRect());
  for (Transform* child : node.children()) Visit(*child, walk);
}

Object* UiSystem::ActiveBlocker() {
  world_.FindObjectsOfType(blockers_);
  for (UiBlocker* blocker : blockers_) {
    if (blocker->isActiveAndEnabled()) return &blocker->object();
  }
  return nullptr;
}

// A blocker wins wherever the point is. Otherwise the layout is brought up to date first, so the
// test uses the boxes as they are now, not as last drawn. A point outside an item's clip misses
// it, even if its box reaches there.
Object* UiSystem::Raycast(Vec2 screen) {
  if (Object* blocker = ActiveBlocker()) return blocker;
  Collect();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!it->graphic || !it->blocksRaycasts || !it->graphic->raycastTarget) continue;
    if (it->clip && !it->clip->Contains(screen)) continue;
    if (it->graphic->rectTransform().ContainsScreenPoint(screen)) return &it->graphic->object();
  }
  return nullptr;
}

void UiSystem::Draw(ScreenBatch& batch) {
  UiPainter painter(batch, glyphs());
  for (const Item& item : Collect()) {
    if (item.particles) {
      world_.Guard(item.particles, "Draw", [&] { item.particles->DrawScreen(batch, item.alpha); });
      continue;
    }
    // Set for each graphic, also when empty, or the clip of the one before would stay on.
    painter.SetClip(item.clip);
    world_.Guard(item.graphic, "Draw", [&] { item.graphic->Draw(painter, item.alpha); });
  }
  // Drawn after all the items to lie over them. A blocker with alpha 0 draws nothing but still
  // catches touches in Raycast.
  world_.FindObjectsOfType(blockers_);
  for (UiBlocker* blocker : blockers_) {
    if (blocker->isActiveAndEnabled() && blocker->color.a > 0)
      batch.DrawRect({0, 0, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight},
                     blocker->color);
  }
}

}  // namespace engine

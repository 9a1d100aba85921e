/*
 * Base fixture for the UI tests: it owns a harness world, installs the UI into it and creates the
 * canvas that boxes go under by default. Installing has to come before the helpers are used,
 * because they look up UiSystem and UiEventSystem as services of that world.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// A harness with the UI installed and one unscaled canvas.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    UiSystem::Install(harness_.world());
    Object& root = harness_.world().CreateObject("Canvas");
    canvas_ = &root.AddComponent<Canvas>();
  }

  // A box with both anchors at `anchor`, centred pivot, under `parent` (the canvas if none).
  RectTransform& Box(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr,
                     Vec2 anchor = {0.5f, 0.5f}) {
    Object& object = harness_.world().CreateObject(name, parent ? parent : &canvas_->transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    // With both anchors at one point, sizeDelta is the box's actual size and not a difference from
    // the parent's.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  Image& ImageBox(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
    return Box(name, position, size, parent).object().AddComponent<Image>();
  }

  std::string HitName(Vec2 screen) {
    Object* hit = ui().Raycast(screen);
    // An empty string stands for no hit, so objects under test need a name.
    return hit ? hit->name() : "";
  }

  UiSystem& ui() { return harness_.world().Service<UiSystem>(); }
  UiEventSystem& events() { return harness_.world().Service<UiEventSystem>(); }
  // Qualified, because plain World means the harness type in this namespace.
  engine::World& world() { return harness_.world(); }

  testing::World harness_;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing

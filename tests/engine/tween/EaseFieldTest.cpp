/*
 * Loads a scene whose objects give an easing as authored data: a valid name is applied, while an
 * unknown name or a number leaves the field's default and logs the scene, object and field.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/testing/World.h"
#include "engine/tween/Ease.h"

namespace engine::test {
namespace {

// A component with nothing but an easing field, as game components author one.
class EasedHolder : public Component {
 public:
  // This default is what a refused value leaves in place; the valid case uses another curve so the
  // two can be told apart.
  Ease ease = Ease::InQuad;
};

TEST(EaseFieldTest, ComponentsAuthorAnEasingByNameAndAWrongOneIsReportedAndKept) {
  // Registered before the scene loads, since loading needs the type's name and fields.
  ComponentRegistry::Global()
      .Register<EasedHolder>("EasedHolder")
      .Field("ease", &EasedHolder::ease);
  testing::World::Options options;
  options.assetRoots = {QUILLORA_SOURCE_DIR "/tests/engine/tween"};
  testing::World harness(options);
  ASSERT_TRUE(harness.LoadScene("EasedFields"));

  auto ease = [&](const char* name) {
    return harness.world().Find(name)->GetComponent<EasedHolder>()->ease;
  };
  EXPECT_EQ(ease("Named"), Ease::OutBack);
  EXPECT_EQ(ease("Misspelt"), Ease::InQuad);
  EXPECT_EQ(ease("Numbered"), Ease::InQuad);
  const LogCapture& log = harness.log();
  EXPECT_TRUE(log.ContainsError("EasedFields"));
  EXPECT_TRUE(log.ContainsError("Misspelt: EasedHolder.ease"));
  EXPECT_TRUE(log.ContainsError("unknown easing 'Wobbly'"));
  EXPECT_TRUE(log.ContainsError("Numbered: EasedHolder.ease"));
}

}  // namespace
}  // namespace engine::test

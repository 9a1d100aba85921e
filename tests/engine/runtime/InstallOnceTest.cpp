/*
 * Checks that installing a system a second time hands back the one already in the world. A table
 * pairs a name with a function that installs one system and returns its address. The single test
 * body runs once for each row, in a new world, and compares the addresses of two installs. It then
 * runs frames, so that hooks registered by the first install are called after the second. Covering
 * another system takes one more row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gesture/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputReplay.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/Sequencer.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/ServiceFakes.h"
#include "engine/services/Services.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using Path = std::filesystem::path;

// The systems share no type here, so install returns a plain const void pointer that serves only
// for comparing identity. The lambdas in the table capture nothing, which is what lets them
// convert to this function pointer. Anything they need has to come in through the two parameters.
struct InstallCase {
  const char* system;
  // Installs the system on the world (the recorder writes into `scratch`) and returns it.
  const void* (*install)(World& world, const Path& scratch);
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the system for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const InstallCase& c, std::ostream* out) {
  *out << c.system;
}

class InstallOnceTest : public ::testing::TestWithParam<InstallCase> {};

// The harness has installed most of them already; the others are installed twice here.
TEST_P(InstallOnceTest, ReturnsTheSystemAlreadyThereWhoseHooksStillRun) {
  // Declared before the harness and so destroyed after it: the folder outlasts the world whose
  // recorder writes into it.
  TempFolder scratch;
  testing::World harness;
  const void* first = GetParam().install(harness.world(), scratch.path());
  // Without this check an installer that returned null twice would pass the comparison below.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetParam().install(harness.world(), scratch.path()), first);
  // A replaced system would be freed under its frame hooks here (the asan build reports it).
  harness.RunFrames(2);
}

// The last argument turns the system name into the name of the test instance. GoogleTest needs
// those to be unique and made of letters and digits, so a name with a space or a dot would not do.
INSTANTIATE_TEST_SUITE_P(
    EverySystem, InstallOnceTest,
    ::testing::Values(
        InstallCase{"Input",
                    [](World& w, const Path&) -> const void* { return &Input::Install(w); }},
        InstallCase{"Sequencer",
                    [](World& w, const Path&) -> const void* { return &Sequencer::Install(w); }},
        InstallCase{"SceneManager",
                    [](World& w, const Path&) -> const void* { return &SceneManager::Install(w); }},
        InstallCase{
            "AudioSystem",
            [](World& w, const Path&) -> const void* { return &AudioSystem::Install(w, {}); }},
        InstallCase{
            "MainThreadQueue",
            [](World& w, const Path&) -> const void* { return &MainThreadQueue::Install(w); }},
        InstallCase{"Services",
                    [](World& w, const Path&) -> const void* { return &Services::Install(w, {}); }},
        InstallCase{
            "DesktopServices",
            [](World& w, const Path&) -> const void* { return &Services::InstallDesktop(w); }},
        InstallCase{"ServiceFakes",
                    [](World& w, const Path&) -> const void* { return &ServiceFakes::Install(w); }},
        InstallCase{"Physics2D",
                    [](World& w, const Path&) -> const void* { return &Physics2D::Install(w); }},
        InstallCase{"PhysicsWorld",
                    [](World& w, const Path&) -> const void* { return &PhysicsWorld::Install(w); }},
        InstallCase{"TweenSystem",
                    [](World& w, const Path&) -> const void* { return &TweenSystem::Install(w); }},
        InstallCase{
            "AnimatorSystem",
            [](World& w, const Path&) -> const void* { return &AnimatorSystem::Install(w); }},
        InstallCase{"RenderSystem",
                    [](World& w, const Path&) -> const void* {
                      // Both calls bring a new renderer of their own. The second must still return
                      // the first system rather than build another around the new renderer.
                      return &RenderSystem::Install(w, std::make_unique<NullRenderer>(), {});
                    }},
        InstallCase{"UiSystem",
                    [](World& w, const Path&) -> const void* { return &UiSystem::Install(w); }},
        InstallCase{
            "UiEventSystem",
            [](World& w, const Path&) -> const void* { return &UiEventSystem::Install(w); }},
        InstallCase{
            "GestureSystem",
            [](World& w, const Path&) -> const void* { return &GestureSystem::Install(w); }},
        InstallCase{"InputReplay",
                    [](World& w, const Path&) -> const void* {
                      // An empty recording is enough, since the test looks at the identity of the
                      // replay and not at the input it plays.
                      return &InputReplay::Install(w, InputRecording{});
                    }},
        InstallCase{"InputRecorder",
                    [](World& w, const Path& scratch) -> const void* {
                      // This Install returns a pointer, so no address is taken as in the other
                      // rows. Both calls name the same file.
                      return InputRecorder::Install(w, scratch / "input.rec");
                    }}),
    [](const ::testing::TestParamInfo<InstallCase>& info) { return info.param.system; });

}  // namespace
}  // namespace engine

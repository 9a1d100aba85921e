#include <gtest/gtest.h>

#include <stdexcept>

#include "Subprocess.h"

namespace assetgen {
namespace {

// Content text reaches the program as one argument, untouched: no shell ever sees it.
TEST(Subprocess, PassesArgumentsVerbatim) {
  const std::string text = "a b; rm -rf \"$HOME\" `x` $(y) 'z' | w > v";
  const ProcessResult result = Subprocess::Run({"sh", "-c", "printf %s \"$1\" >&2", "sh", text});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.errorOutput, text);
}

TEST(Subprocess, ReportsExitCodeAndSignal) {
  EXPECT_EQ(Subprocess::Run({"sh", "-c", "exit 3"}).exitCode, 3);
  EXPECT_EQ(Subprocess::Run({"sh", "-c", "kill -9 $$"}).exitCode, -1);
}

TEST(Subprocess, MissingProgramThrows) {
  EXPECT_THROW(Subprocess::Run({"no-such-program-quillora"}), std::runtime_error);
  EXPECT_THROW(Subprocess::Run({}), std::invalid_argument);
}

}  // namespace
}  // namespace assetgen

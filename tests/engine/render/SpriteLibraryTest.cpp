/*
 * Checks how SpriteLibrary finds PNG files by name across an ordered list of folders. Each test
 * writes small pictures of different widths into a temporary folder, builds a library over
 * subfolders of it, and recognises the file that was picked by the width of its texture. Found
 * sprites are shared between lookups, and names that lead nowhere are logged until a rescan picks
 * up new files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// The process id in the folder name keeps test processes that run at the same time out of each
// other's files. The destructor removes the folder with all its contents, so no test sees the
// pictures of an earlier one.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  SpriteLibraryTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("quillora-sprites-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~SpriteLibraryTest() override { std::filesystem::remove_all(folder_); }

  // A picture whose width tells which file it was.
  void Write(const std::filesystem::path& relative, int width) {
    // SavePng is given a path whose folders may not exist yet, as with "generated/letters".
    std::filesystem::create_directories((folder_ / relative).parent_path());
    ASSERT_TRUE(Texture(width, 2).SavePng(folder_ / relative));
  }

  std::filesystem::path folder_;
  LogCapture log_;
};

TEST_F(SpriteLibraryTest, FindsByPathOrByFileName) {
  Write("art/sun.png", 3);
  Write("generated/letters/alfa.png", 4);
  SpriteLibrary library({folder_ / "art", folder_ / "generated"});
  const auto sun = library.Find("sun");
  ASSERT_TRUE(sun);
  EXPECT_EQ(sun->texture()->width(), 3);
  EXPECT_EQ(sun->rect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(sun->pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sun->pixelsPerUnit(), 100.0f);
  // These compare pointers: the path, the path with its extension and the bare file name must all
  // lead to the same sprite object.
  EXPECT_EQ(library.Find("letters/alfa"), library.Find("alfa")) << "one file, one sprite";
  EXPECT_EQ(library.Find("letters/alfa.png"), library.Find("alfa")) << "as content names it";
  EXPECT_EQ(library.Find("sun"), sun) << "loaded once";
}

TEST_F(SpriteLibraryTest, EarlierFoldersAndSortedPathsWin) {
  Write("first/b/same.png", 5);
  Write("first/a/same.png", 6);
  Write("second/same.png", 7);
  Write("second/only.png", 8);
  SpriteLibrary library({folder_ / "first", folder_ / "second"});
  // Both first/a and first/b hold this name. "a/same.png" sorts before "b/same.png", so width 6
  // wins although 5 was written earlier, and the 7 in the second folder is hidden.
  EXPECT_EQ(library.Find("same")->texture()->width(), 6);
  EXPECT_EQ(library.Find("b/same")->texture()->width(), 5);
  EXPECT_EQ(library.Find("only")->texture()->width(), 8);
}

TEST_F(SpriteLibraryTest, MissingSpritesAreLoggedOnceWithTheFolders) {
  SpriteLibrary library({folder_ / "art", folder_ / "nowhere"});
  EXPECT_FALSE(library.Exists("ghost"));
  EXPECT_EQ(library.Find("ghost"), nullptr);
  EXPECT_EQ(library.Find("ghost"), nullptr);
  // Exists and two calls of Find leave a single entry between them, so asking for a missing sprite
  // in every frame would not flood the log.
  EXPECT_EQ(log_.Count("ghost"), 1);
  EXPECT_TRUE(log_.ContainsError((folder_ / "nowhere").string()));
  // A picture added later is found after a rescan.
  Write("art/ghost.png", 2);
  library.Rescan();
  EXPECT_TRUE(library.Find("ghost"));
}

}  // namespace
}  // namespace engine

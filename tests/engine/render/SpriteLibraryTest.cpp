/*
 * Checks how sprite names resolve to pictures under an ordered list of asset folders. The fixture
 * writes small PNG files of different widths into a temporary folder, so the width of the returned
 * texture shows which file was chosen. A store is built over some of those folders and a library
 * over the store. The captured log then shows what was reported for names that led nowhere.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

class SpriteLibraryTest : public ::testing::Test {
 protected:
  // A picture whose width tells which file it was.
  void Write(const std::filesystem::path& relative, int width) {
    // SavePng is given a path in a subfolder such as art, so the parents have to exist first.
    std::filesystem::create_directories((folder_.path() / relative).parent_path());
    ASSERT_TRUE(Texture(width, 2).SavePng(folder_.path() / relative));
  }
  AssetStore Store(const std::vector<std::string>& roots) const {
    std::vector<std::filesystem::path> paths;
    for (const auto& root : roots) paths.push_back(folder_.path() / root);
    return AssetStore(std::move(paths));
  }

  TempFolder folder_;
  LogCapture log_;
};

TEST_F(SpriteLibraryTest, FindsByPathOrByFileName) {
  Write("art/sun.png", 3);
  Write("generated/letters/alfa.png", 4);
  const AssetStore assets = Store({"art", "generated"});
  SpriteLibrary library(assets);
  const auto sun = library.Find("sun", "the test");
  ASSERT_TRUE(sun);
  EXPECT_EQ(sun->texture()->width(), 3);
  // Write fixes the height at 2, so the default rectangle is the whole 3 by 2 picture.
  EXPECT_EQ(sun->rect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(sun->pivot(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sun->pixelsPerUnit(), 100.0f);
  EXPECT_EQ(library.Find("letters/alfa", "the test"), library.Find("alfa", "the test"))
      << "one file, one sprite";
  EXPECT_EQ(library.Find("letters/alfa.png", "the test"), library.Find("alfa", "the test"))
      << "as content names it";
  EXPECT_EQ(library.Find("sun", "the test"), sun) << "loaded once";
}

TEST_F(SpriteLibraryTest, EarlierFoldersAndSortedPathsWin) {
  Write("first/b/same.png", 5);
  Write("first/a/same.png", 6);
  Write("second/same.png", 7);
  Write("second/only.png", 8);
  const AssetStore assets = Store({"first", "second"});
  SpriteLibrary library(assets);
  // Width 6 is first/a, which beats first/b by path order although it was written later. Width 7
  // loses because its folder comes second in the list.
  EXPECT_EQ(library.Find("same", "the test")->texture()->width(), 6);
  EXPECT_EQ(library.Find("b/same", "the test")->texture()->width(), 5);
  EXPECT_EQ(library.Find("only", "the test")->texture()->width(), 8);
}

TEST_F(SpriteLibraryTest, MissingSpritesAreLoggedOnceWithTheAskerAndTheFolders) {
  // Neither folder has been created at this point, and building the library over them must still
  // work.
  const AssetStore assets = Store({"art", "nowhere"});
  SpriteLibrary library(assets);
  EXPECT_FALSE(library.Exists("ghost"));
  EXPECT_EQ(library.Find("ghost", "Image on 'Canvas/Ghost'"), nullptr);
  EXPECT_EQ(library.Find("ghost", "Image on 'Canvas/Ghost'"), nullptr);
  EXPECT_EQ(log_.Count("Sprite \"ghost\" asked for by Image on 'Canvas/Ghost': no picture"), 1);
  EXPECT_TRUE(log_.ContainsError((folder_.path() / "nowhere").string()));
  EXPECT_EQ(library.Find("../art/ghost", "the test"), nullptr);
  EXPECT_TRUE(log_.ContainsError("\"../art/ghost\" is not an asset name"));
  // A picture added later is found after a rescan.
  Write("art/ghost.png", 2);
  library.Rescan();
  EXPECT_TRUE(library.Find("ghost", "the test"));
}

}  // namespace
}  // namespace engine

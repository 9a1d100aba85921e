/*
 * Checks how asset names are judged and how files are found across several root folders. A table
 * runs names through NameProblem alone; the fixture then writes small files into three temporary
 * roots and reads them back through a store over those roots in order. Each file's content tells
 * which root it came from, so a read shows which root won. The captured log shows what a failed
 * read reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/testing/TempFolder.h"

namespace engine {
namespace {

// One row of the name table: the name and the reason expected after "is not an asset name: ".
struct NameCase {
  const char* name;
  // Empty for a good name.
  const char* problem;
};

// GoogleTest finds this by argument type and uses it to show a failing row by its name instead of
// its raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << '"' << c.name << '"';
}

class AssetNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(AssetNameRule, AcceptsRelativePathsOfPlainPartsOnly) {
  const auto problem = AssetStore::NameProblem(GetParam().name);
  if (std::string(GetParam().problem).empty()) {
    EXPECT_FALSE(problem) << *problem;
  } else {
    // An assert rather than an expect, because the next line dereferences the optional.
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "\"" + std::string(GetParam().name) +
                            "\" is not an asset name: " + GetParam().problem);
  }
}

// Dots inside a part are fine, as in ".hidden.v2.png"; only a part that is exactly "." or ".." is
// refused. "..\\x" is reported for its backslash, not for the dots.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetNameRule,
    ::testing::Values(NameCase{"scenes/Main.json", ""}, NameCase{"sun", ""},
                      NameCase{"art/map/.hidden.v2.png", ""}, NameCase{"", "it is empty"},
                      NameCase{"/etc/passwd", "it is an absolute path"},
                      NameCase{"..", "it has a \"..\" part"},
                      NameCase{"scenes/../../x.json", "it has a \"..\" part"},
                      NameCase{"./scenes/Main.json", "it has a \".\" part"},
                      NameCase{"scenes//Main.json", "it has an empty part"},
                      NameCase{"scenes/", "it has an empty part"},
                      NameCase{"scenes\\Main.json", "it has a backslash (folders go with '/')"},
                      NameCase{"..\\x", "it has a backslash (folders go with '/')"}));

// Three roots, each file saying which root it is in.
class AssetStoreTest : public ::testing::Test {
 protected:
  void Write(int root, const std::string& name) {
    const auto file = Root(root) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "root " << root;
  }
  std::filesystem::path Root(int root) const { return roots_[root]->path(); }
  AssetStore Store() const { return AssetStore({Root(0), Root(1), Root(2)}); }
  // "(none)" keeps a failed read apart from an empty file, which gives "".
  std::string Bytes(const AssetStore& store, const std::string& name) {
    const auto asset = store.Read(name, {"Asset", name, "the test"});
    return asset ? asset->bytes : "(none)";
  }

  // Filled by a lambda because a braced list would have to copy the unique_ptrs, which cannot be
  // copied.
  std::vector<std::unique_ptr<TempFolder>> roots_ = [] {
    std::vector<std::unique_ptr<TempFolder>> folders;
    for (int i = 0; i < 3; ++i) folders.push_back(std::make_unique<TempFolder>());
    return folders;
  }();
  LogCapture log_;
};

TEST_F(AssetStoreTest, TheFirstRootWithTheFileWins) {
  Write(1, "scenes/Main.json");
  Write(2, "scenes/Main.json");
  Write(2, "scenes/Other.json");
  Write(0, "art/sun.png");
  // A folder of the name in an earlier root is not the file.
  std::filesystem::create_directories(Root(0) / "scenes/Other.json");
  const AssetStore store = Store();
  EXPECT_EQ(Bytes(store, "scenes/Main.json"), "root 1");
  EXPECT_EQ(Bytes(store, "scenes/Other.json"), "root 2");
  EXPECT_EQ(Bytes(store, "art/sun.png"), "root 0");
  EXPECT_TRUE(store.Exists("scenes/Main.json"));
  EXPECT_EQ(store.Read("scenes/Main.json", {"Scene", "Main", "the test"})->source,
            (Root(1) / "scenes/Main.json").string());
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(AssetStoreTest, ListingGivesEachNameOnceFirstRootFirst) {
  Write(2, "scenes/b.json");
  Write(2, "scenes/a.json");
  Write(1, "scenes/b.json");
  Write(0, "scenes/deep/c.json");
  Write(0, "art/sun.png");
  const AssetStore store = Store();
  // Roots are taken in order: root 0 gives deep/c.json, root 1 gives b.json, and root 2 adds only
  // a.json since its b.json is already listed. The result is therefore not sorted by name.
  EXPECT_EQ(store.List("scenes"),
            (std::vector<std::string>{"scenes/deep/c.json", "scenes/b.json", "scenes/a.json"}));
  EXPECT_EQ(store.List("").size(), 4u);
  // As a path this leads back into root 0, which has files, so an empty list shows that the name
  // rule holds for folders too. The empty name is the exception: it lists everything, here four
  // files.
  EXPECT_TRUE(store.List("../" + Root(0).filename().string()).empty());
}

TEST_F(AssetStoreTest, AFailedReadIsLoggedOnceNamingTheAskerAndTheRoots) {
  const AssetStore store = Store();
  // The braces hold what is asked for, its name and the asker; the message is put together from
  // them.
  EXPECT_FALSE(store.Read("scenes/Lost.json", {"Scene", "Lost", "GotoMap.cpp:23"}));
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(
      log_.Errors()[0],
      "Scene \"Lost\" asked for by GotoMap.cpp:23: no scenes/Lost.json in " + store.RootList());
  EXPECT_NE(store.RootList().find(Root(2).string()), std::string::npos);

  // A bad name is refused before any file is looked at, even one that exists.
  log_.Clear();
  Write(0, "outside.txt");
  // The file lies just outside this store's root, so following the ".." would find it. Exists
  // refuses the name as well but logs nothing, which keeps the error count at 1.
  const AssetStore inner({Root(0) / "inner"});
  EXPECT_FALSE(
      inner.Read("../outside.txt", {"Audio clip", "../outside.txt", "AudioSource on 'A'"}));
  EXPECT_FALSE(inner.Exists("../outside.txt"));
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(log_.Errors()[0],
            "Audio clip \"../outside.txt\" asked for by AudioSource on 'A': \"../outside.txt\" is "
            "not an asset name: it has a \"..\" part");
}

TEST_F(AssetStoreTest, AnEmptyFileIsReadAsNoBytes) {
  Write(0, "empty.txt");
  // Opening with trunc drops the bytes that Write put there, leaving a file that exists with
  // length 0.
  std::ofstream(Root(0) / "empty.txt", std::ios::trunc);
  EXPECT_EQ(Bytes(Store(), "empty.txt"), "");
  EXPECT_TRUE(log_.entries().empty());
}

}  // namespace
}  // namespace engine

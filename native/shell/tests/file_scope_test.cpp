/*
 * Exercises the file scope on a real temporary tree, and the path resolution on hand-made
 * environments. In the scope tests an empty string from check means allowed and any other text is
 * a refusal. Several tests build a second scope over the same store file to show what a later run
 * would remember.
 */
#include "shell/file_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/paths.h"

namespace fs = std::filesystem;

namespace tw::shell {
namespace {

class FileScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs and neighbouring tests out of each other's
    // folders.
    root = fs::temp_directory_path() / ("tw-scope-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same name may have left, such as an old grant store
    // that would change the results.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "docs");
    fs::create_directories(root / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FileScopeTest, AllowsTheRootsAndGrantedPathsOnly) {
  FileScope scope({(root / "data").string(), (root / "docs").string()}, (root / "data/.granted.json").string());
  EXPECT_EQ(scope.check((root / "data/qx-x.json").string()), "");
  EXPECT_EQ(scope.check((root / "docs/a/b/novel.tlwp").string()), "");
  EXPECT_NE(scope.check((root / "elsewhere/novel.tlwp").string()), "");
  // Starts with the data root as plain text but leads out of it, so a bare prefix comparison would
  // wrongly allow it.
  EXPECT_NE(scope.check((root / "data/../elsewhere/x").string()), "");
  EXPECT_NE(scope.check((root / "database").string()), "");  // a sibling that shares a prefix
  EXPECT_NE(scope.check("relative/path"), "");
  EXPECT_NE(scope.check("/etc/passwd"), "");

  // Granted as a single file (false), so its neighbour other.tlwp below stays refused.
  scope.grant((root / "elsewhere/novel.tlwp").string(), false);
  EXPECT_EQ(scope.check((root / "elsewhere/novel.tlwp").string()), "");
  EXPECT_NE(scope.check((root / "elsewhere/other.tlwp").string()), "");

  // Granted paths are remembered by the next run.
  FileScope next({(root / "data").string()}, (root / "data/.granted.json").string());
  EXPECT_EQ(next.check((root / "elsewhere/novel.tlwp").string()), "");
}

TEST_F(FileScopeTest, TheNewestGrantIsNeverTheOneForgotten) {
  FileScope scope({(root / "data").string()}, (root / "data/.granted.json").string());
  // Paths that sort before the last one, so an alphabetical eviction would drop it.
  for (int i = 0; i < 500; ++i) scope.grant((root / ("b/export-" + std::to_string(i) + ".md")).string(), false);
  // This path sorts ahead of all the b/ paths, so dropping the first entry of a sorted list would
  // lose it. It is the 501st grant, and the checks below expect export-0 to be gone and export-499
  // kept.
  const std::string novel = (root / "a/Novel.tlwp").string();
  scope.grant(novel, false);
  EXPECT_EQ(scope.check(novel), "");
  EXPECT_NE(scope.check((root / "b/export-0.md").string()), "");  // the oldest went
  EXPECT_EQ(scope.check((root / "b/export-499.md").string()), "");
  FileScope next({(root / "data").string()}, (root / "data/.granted.json").string());
  EXPECT_EQ(next.check(novel), "");
}

// The link's own path lies inside docs but its target is elsewhere, so the check has to judge the
// resolved path.
TEST_F(FileScopeTest, ASymlinkOutOfARootIsFollowed) {
  fs::create_symlink(root / "elsewhere", root / "docs/link");
  FileScope scope({(root / "docs").string()}, "");
  EXPECT_NE(scope.check((root / "docs/link/secret.txt").string()), "");
}

// Unreadable JSON in the store must neither stop construction nor affect the roots, so a path
// under data is still allowed.
TEST_F(FileScopeTest, ADamagedStoreForgetsGrantsOnly) {
  std::ofstream(root / "data/.granted.json") << "{not json";
  FileScope scope({(root / "data").string()}, (root / "data/.granted.json").string());
  EXPECT_EQ(scope.check((root / "data/x").string()), "");
}

TEST(Paths, FollowXdgDirectories) {
  // The config folder does not exist, so no user-dirs.dirs is read and documents falls back to the
  // folder under home.
  Paths p = resolve_paths({{"HOME", "/home/w"}, {"XDG_DATA_HOME", "/x/data"}, {"XDG_CONFIG_HOME", "/nonexistent-cfg"}});
  EXPECT_EQ(p.data_dir, "/x/data/talewright");
  EXPECT_EQ(p.config_dir, "/nonexistent-cfg/talewright");
  EXPECT_EQ(p.documents, "/home/w/Documents");
  // A relative XDG_DATA_HOME counts as unset.
  Paths d = resolve_paths({{"HOME", "/home/w"}, {"XDG_DATA_HOME", "relative"}});
  EXPECT_EQ(d.data_dir, "/home/w/.local/share/talewright");
  // The override is taken whole, with no talewright folder added to it.
  Paths o = resolve_paths({{"HOME", "/home/w"}, {"TALEWRIGHT_DATA_DIR", "/t/d"}});
  EXPECT_EQ(o.data_dir, "/t/d");
  EXPECT_EQ(user_dir_from_file("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "DOCUMENTS", "/home/w"), "/home/w/Docs");
  // Only the desktop key is present, so asking for documents finds nothing.
  EXPECT_EQ(user_dir_from_file("XDG_DESKTOP_DIR=\"$HOME/\"\n", "DOCUMENTS", "/home/w"), "");
}

}  // namespace
}  // namespace tw::shell

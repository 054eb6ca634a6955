/*
 * Checks that StagedSaves gathers the numbered parts of a save and touches the disk only when the
 * last one arrives. The add method returns an empty text on success and the error text otherwise.
 * After a finished or refused run, waiting is back at 0 and the next run must start with part 0.
 */
#include "safety/staged_save.h"

#include <gtest/gtest.h>

#include "safety/project_path.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using testing::names_in;
using testing::slurp;
using testing::TempDir;

TEST(StagedSaves, TheFileIsWrittenWholeOnlyWhenTheLastPartArrives) {
  TempDir dir;
  const std::string project = dir / "Novel.tlwp";
  StagedSaves staged;
  ASSERT_EQ(staged.add(project, 0, "chapter one, ", false), "");
  ASSERT_EQ(staged.add(project, 1, "chapter two, ", false), "");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{}) << "nothing is on disk before the last part";
  ASSERT_EQ(staged.add(project, 2, "the end", true), "");
  EXPECT_EQ(slurp(project), "chapter one, chapter two, the end");
  EXPECT_EQ(staged.waiting(), 0u);

  // A save that starts again (part 0) drops the parts of one that never finished.
  ASSERT_EQ(staged.add(project, 0, "lost ", false), "");
  // Part 0 marked as last is a complete save in one call.
  ASSERT_EQ(staged.add(project, 0, "second draft", true), "");
  EXPECT_EQ(slurp(project), "second draft");
}

TEST(StagedSaves, PartsOutOfTurnOrOfOtherFilesAreRefusedAndNothingIsWritten) {
  TempDir dir;
  const std::string project = dir / "Novel.tlwp";
  StagedSaves staged;
  // Puts known content on disk, so that the refusals below can be seen to leave it alone.
  ASSERT_EQ(staged.add(project, 0, "first draft", true), "");

  EXPECT_EQ(staged.add(project, 1, "no start", true),
            "part 1 of the save arrived where part 0 was expected; the file was not written");
  ASSERT_EQ(staged.add(project, 0, "a", false), "");
  EXPECT_EQ(staged.add(project, 2, "c", true),
            "part 2 of the save arrived where part 1 was expected; the file was not written");
  EXPECT_EQ(staged.waiting(), 0u) << "a broken run of parts is dropped";
  // Part 1 would have followed the "a" above, but the stray part 2 ended that run, so part 0 is
  // due again.
  EXPECT_EQ(staged.add(project, 1, "b", true),
            "part 1 of the save arrived where part 0 was expected; the file was not written");
  EXPECT_EQ(slurp(project), "first draft");

  EXPECT_EQ(staged.add(dir / "notes.txt", 0, "x", true), kRefusedText);
  EXPECT_EQ(staged.waiting(), 0u);
}

}  // namespace
}  // namespace tw::safety

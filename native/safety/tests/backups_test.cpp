/*
 * Checks how backup copies are named, listed, summed up, pruned and deleted, mostly by putting
 * files with chosen names into a Backups folder and comparing what is left. A name holds the stem,
 * a time in milliseconds and optionally a tag and a label, joined by "--". The time is passed to
 * rotate as an argument, so gaps and pruning are tested without waiting. Untagged copies and those
 * of one tag are separate kinds, each pruned to its own count.
 */
#include "safety/backups.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <filesystem>

#include "safety/file_ops.h"
#include "safety/project_path.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using testing::slurp;
using testing::TempDir;

// Milliseconds, with thirteen digits like the times in the file names.
constexpr std::uint64_t kNow = 1'700'000'000'000;

// Gives each test a data folder with an empty Backups folder and one project file outside it. The
// members build on one another, so their order matters: root must come first, then data and
// folder_a before the paths made from them.
struct BackupsTest : ::testing::Test {
  TempDir root;
  std::string data = root / "data";
  std::string backups = data + "/Backups";
  std::string folder_a = root / "a";
  std::string novel = folder_a + "/Novel.tlwp";

  void SetUp() override {
    ASSERT_EQ(ensure_dir(backups), "");
    ASSERT_EQ(ensure_dir(folder_a), "");
    ASSERT_EQ(write_file(novel, "on disk"), "");
  }
  void put(const std::string& name, const std::string& text = "x") {
    ASSERT_EQ(write_file(backups + "/" + name, text), "");
  }
  std::vector<std::string> names() { return testing::names_in(backups); }
  // Puts its arguments into the request's own field order, which differs: tag and label come
  // before gap there. An empty source stands for novel.
  Result<bool> rotate(std::uint64_t now, std::optional<std::string> tag = std::nullopt, std::uint32_t keep = 10,
                      std::optional<std::uint64_t> gap = std::nullopt, std::optional<std::string> label = std::nullopt,
                      std::optional<std::string> content = std::nullopt, std::string source = "") {
    return rotate_backup(data, {source.empty() ? novel : source, keep, tag, label, gap, content}, now);
  }
};

// Finds out by trying whether this disk accepts a user extended attribute, and removes the probe
// file so that it doesn't show up among the backups.
bool disk_records_sources(const std::string& dir) {
  const std::string probe = dir + "/probe";
  write_file(probe, "");
  const bool ok = ::setxattr(probe.c_str(), "user.talewright.probe", "1", 1, 0) == 0;
  ::unlink(probe.c_str());
  return ok;
}

// Outer spaces are trimmed, and a run of refused characters or hyphens becomes one hyphen: "a---b"
// gives "a-b". The result thus can't contain the "--" that separates the parts of a name.
TEST(SafeSegment, MakesTagsAndLabelsSafeForNames) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"  Before Clear: Track 2!! ", "Before Clear- Track 2-"},
      {"a---b", "a-b"},
      {"***", "-"},
      {"   ", ""},
      {"", ""},
      {"opened", "opened"},
      {"Café_1.2 Ünïcode", "Café_1.2 Ünïcode"},
      {"第一章", "第一章"},
      {"Draft 1½ of Ⅻ²", "Draft 1½ of Ⅻ²"},  // every Unicode number, not only digits
      {"हिंदी ٣", "हिंदी ٣"},                  // vowel signs are alphabetic marks
      {"5€ 🙂 §", "5- - -"},
      {"tab\there/slash", "tab-here-slash"},
      {"--lead and trail--", "-lead and trail-"},
      {"ab\xff"
       "cd",
       "ab-cd"},  // a damaged byte is not a letter
  };
  for (const auto& c : cases) EXPECT_EQ(safe_segment(c.in), c.out) << c.in;
  EXPECT_EQ(safe_segment(std::string(60, 'w')), std::string(40, 'w'));
  // The cut falls after 40 characters: 30 of 'x' and 10 of 'e'. The accent at the far end is lost
  // with the rest.
  EXPECT_EQ(safe_segment(std::string(30, 'x') + std::string(20, 'e') + "\xcc\x81"),
            std::string(30, 'x') + std::string(10, 'e'));
  EXPECT_EQ(safe_segment("ééééééééééééééééééééééééééééééééééééééééé").size(), 80u);  // 40 characters, not bytes
}

// The tag ends at the first "--" after the time and the rest is the label, so "opened--a--b" gives
// the label "a--b". An empty tag part means no tag. Of thirteen files five are listed, newest
// first; a short number, an upper-case extension or a longer stem keeps a file out.
TEST_F(BackupsTest, ListingParsesNamesAndSkipsOddOnes) {
  put("Novel--1700000000000.tlwp", "12345");
  put("Novel--1700000000001--opened--a--b.tlwp");
  put("Novel--1700000000002--clear-track.tlwp");
  put("Novel--1700000000003----only-label.tlwp");
  put("Novel--+1700000000004.tlwp");
  put("Novel--abc.tlwp");
  put("Novel--1700000000005.TLWP");
  put("Novel--12345.tlwp");
  put("Novel--2--1700000000006.tlwp");  // the project "Novel--2"
  put("Novelette--1700000000007.tlwp");
  put("Novel--1700000000008.tlwp.saving.tmp");
  put("Novel-1700000000009.tlwp");
  put("Novel--99999999999999999999999.tlwp");  // does not fit 64 bits

  const auto list = list_backups(data, "Novel");
  ASSERT_EQ(list.size(), 5u);
  const struct {
    std::uint64_t ts;
    std::optional<std::string> tag, label;
  } want[] = {{1700000000004, {}, {}},
              {1700000000003, {}, "only-label"},
              {1700000000002, "clear-track", {}},
              {1700000000001, "opened", "a--b"},
              {1700000000000, {}, {}}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(list[i].ts_ms, want[i].ts) << i;
    EXPECT_EQ(list[i].tag, want[i].tag) << i;
    EXPECT_EQ(list[i].label, want[i].label) << i;
  }
  EXPECT_EQ(list[4].path, backups + "/Novel--1700000000000.tlwp");
  EXPECT_EQ(list[4].bytes, 5u);

  const auto json = to_json(list[3]);
  EXPECT_EQ(json["tag"], "opened");
  EXPECT_TRUE(to_json(list[4])["label"].is_null());
  EXPECT_EQ(json["ts_ms"], 1700000000001u);
}

// The data path is a regular file, so no folder can exist below it. Reading calls answer with an
// empty list, while deleting and rotating report an error.
TEST_F(BackupsTest, ListingWithoutBackupFolderIsEmpty) {
  ASSERT_EQ(write_file(root / "file", ""), "");
  EXPECT_TRUE(list_backups(root / "file", "Novel").empty());
  EXPECT_TRUE(backups_summary(root / "file").empty());
  EXPECT_FALSE(delete_project_backups(root / "file", "Novel").ok());
  EXPECT_FALSE(rotate_backup(root / "file", {novel, 10, {}, {}, {}, {}}, kNow).ok());
}

// The stem may itself contain "--" or end in a hyphen: "a---1600000000000" belongs to "a-". A name
// with nothing before the time forms a group with an empty stem, while the short number and the
// text file add nothing. Groups are ordered by their newest copy.
TEST_F(BackupsTest, SummaryGroupsByStemNewestFirst) {
  put("Novel--1700000000000--x.tlwp", "aaa");
  put("Novel--1700000000500.tlwp", "bb");
  put("My--Story--1700000000900.tlwp", "c");
  put("a---1600000000000.tlwp", "d");
  put("Novel--12345.tlwp");
  put("Essay--2--1500000000000.tlwp");
  put("readme.txt");
  put("--1400000000000.tlwp");

  const auto summary = backups_summary(data);
  ASSERT_EQ(summary.size(), 5u);
  EXPECT_EQ(summary[0].stem, "My--Story");
  EXPECT_EQ(summary[1].stem, "Novel");
  EXPECT_EQ(summary[1].count, 2u);
  EXPECT_EQ(summary[1].bytes, 5u);
  EXPECT_EQ(summary[1].newest_ts_ms, 1700000000500u);
  EXPECT_EQ(summary[2].stem, "a-");
  EXPECT_EQ(summary[3].stem, "Essay--2");
  EXPECT_EQ(summary[4].stem, "");
  EXPECT_EQ(to_json(summary[1]).dump(), R"({"bytes":5,"count":2,"newest_ts_ms":1700000000500,"stem":"Novel"})");
}

// A label without a tag is dropped, and a tag of blanks counts as none. The time 5 is padded to
// thirteen digits, so that sorting by name is also sorting by time.
TEST_F(BackupsTest, RotationWritesCopiesNamedByKind) {
  ASSERT_TRUE(rotate(kNow).value);
  ASSERT_TRUE(rotate(kNow + 1, "opened", 3, {}, "As opened!").value);
  ASSERT_TRUE(rotate(kNow + 2, {}, 10, {}, "label without tag").value);
  ASSERT_TRUE(rotate(kNow + 3, "  ", 10, {}, "blank tag").value);
  ASSERT_TRUE(rotate(5, "clear-all").value);
  EXPECT_EQ(names(), (std::vector<std::string>{"Novel--0000000000005--clear-all.tlwp", "Novel--1700000000000.tlwp",
                                               "Novel--1700000000001--opened--As opened-.tlwp",
                                               "Novel--1700000000002.tlwp", "Novel--1700000000003.tlwp"}));
  EXPECT_EQ(slurp(backups + "/Novel--1700000000000.tlwp"), "on disk");
}

// Four opened copies and the new one make five. Keep 3 removes those ending in 0 and 1, and the
// two untagged copies stay although they are older.
TEST_F(BackupsTest, RotationPrunesOnlyItsOwnKind) {
  for (int i = 0; i < 4; ++i) put("Novel--170000000000" + std::to_string(i) + "--opened.tlwp");
  put("Novel--1600000000000.tlwp");
  put("Novel--1600000000001.tlwp");
  ASSERT_TRUE(rotate(kNow + 100, "opened", 3, {}, "note").value);
  EXPECT_EQ(names(), (std::vector<std::string>{"Novel--1600000000000.tlwp", "Novel--1600000000001.tlwp",
                                               "Novel--1700000000002--opened.tlwp", "Novel--1700000000003--opened.tlwp",
                                               "Novel--1700000000100--opened--note.tlwp"}));
  // keep 0 keeps one copy of the kind: the new one
  ASSERT_TRUE(rotate(kNow + 200, {}, 0).value);
  // Three opened copies and the new untagged one; both older untagged copies are gone.
  EXPECT_EQ(list_backups(data, "Novel").size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(backups + "/Novel--1600000000000.tlwp"));
  EXPECT_TRUE(std::filesystem::exists(backups + "/Novel--1700000000200.tlwp"));
}

// The tagged copy counts as the newest one, so an untagged copy 30 s later falls inside the 60 s
// gap. A tagged copy is written despite the gap. The last call comes 69999 ms after the copy
// before it and passes.
TEST_F(BackupsTest, MinimumGapHoldsOffUntaggedCopiesOnly) {
  put("Novel--1700000000000--opened.tlwp");
  EXPECT_FALSE(rotate(kNow + 30000, {}, 10, 60000).value);
  EXPECT_EQ(names().size(), 1u);
  EXPECT_TRUE(rotate(kNow + 30000, "clear-all", 3, 60000).value);
  EXPECT_TRUE(rotate(kNow + 30001).value);  // no gap asked: always written
  EXPECT_TRUE(rotate(kNow + 100000, {}, 10, 60000).value);
}

// A copy dated after the present time is left out when the gap is measured; otherwise it would
// block untagged copies until the clock caught up.
TEST_F(BackupsTest, CopyStampedInTheFutureDoesNotStopUntaggedCopies) {
  put("Novel--1800000000000.tlwp");  // the clock was set back since
  EXPECT_TRUE(rotate(kNow, {}, 10, 60000).value);
  EXPECT_FALSE(rotate(kNow + 1000, {}, 10, 60000).value);  // the gap still counts from the real newest
}

// Without a source file the answer is false and nothing is written. Given content is stored
// instead of the file, with the name still taken from the source path. A source with another
// extension is an error.
TEST_F(BackupsTest, MissingSourceIsSkippedUnlessContentIsGiven) {
  const std::string gone = folder_a + "/Gone.tlwp";
  EXPECT_FALSE(rotate(kNow, {}, 10, {}, {}, {}, gone).value);
  EXPECT_TRUE(names().empty());
  EXPECT_TRUE(rotate(kNow, "clear-all", 3, {}, {}, "in memory", gone).value);
  EXPECT_EQ(slurp(backups + "/Gone--1700000000000--clear-all.tlwp"), "in memory");
  EXPECT_EQ(rotate(kNow, {}, 10, {}, {}, {}, folder_a + "/Notes.txt").error, kRefusedText);
}

// Same time and same tag give the same name, so the second copy replaces the first, and pruning to
// one must not remove it.
TEST_F(BackupsTest, TwoCopiesInOneMillisecondKeepTheNewOne) {
  ASSERT_TRUE(rotate(kNow, "clear-all", 1, {}, {}, "first").value);
  ASSERT_TRUE(rotate(kNow, "clear-all", 1, {}, {}, "second").value);
  EXPECT_EQ(slurp(backups + "/Novel--1700000000000--clear-all.tlwp"), "second");
}

// "Essay--2--1600000000000" could be read as Essay with the time 2 and a long tag. It must count
// as the project "Essay--2", or pruning and deleting Essay would take it away.
TEST_F(BackupsTest, ProjectsWhoseNameEndsInANumberKeepTheirCopies) {
  put("Essay--2--1600000000000.tlwp");
  const std::string essay = folder_a + "/Essay.tlwp";
  ASSERT_EQ(write_file(essay, "essay"), "");
  ASSERT_TRUE(rotate(kNow, {}, 1, {}, {}, {}, essay).value);
  ASSERT_TRUE(rotate(kNow + 1, {}, 1, {}, {}, {}, essay).value);
  EXPECT_EQ(delete_project_backups(data, "Essay").value, 1u);
  EXPECT_EQ(names(), std::vector<std::string>{"Essay--2--1600000000000.tlwp"});
}

// Both projects have the stem Novel, so names alone can't tell their copies apart; this needs
// extended attributes, hence the skip.
TEST_F(BackupsTest, SameNamedProjectsInOtherFoldersDoNotPruneEachOther) {
  if (!disk_records_sources(backups)) GTEST_SKIP() << "this disk keeps no extended attributes";
  const std::string other = root / "b/Novel.tlwp";
  ASSERT_EQ(ensure_dir(root / "b"), "");
  ASSERT_EQ(write_file(other, "other novel"), "");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(rotate(kNow + i * 1000, {}, 10, {}, {}, {}, other).value);
  // A copy of the other project a moment ago does not hold off this one's.
  EXPECT_TRUE(rotate(kNow + 3000, {}, 10, 60000).value);
  // With the copy just made these are thirteen, of which keep 10 leaves ten. The other project's
  // three are older and would go first if the two were counted together.
  for (int i = 1; i <= 12; ++i) ASSERT_TRUE(rotate(kNow + 100000 * i, {}, 10).value);
  size_t mine = 0, theirs = 0;
  // The text of a copy tells whose it is, as the names look alike.
  for (const auto& e : list_backups(data, "Novel")) (slurp(e.path) == "other novel" ? theirs : mine)++;
  EXPECT_EQ(theirs, 3u);
  EXPECT_EQ(mine, 10u);
}

// Tagged and untagged copies go together. Deleting again gives 0 and not an error.
TEST_F(BackupsTest, DeletingRemovesEveryCopyOfTheStem) {
  put("Novel--1700000000000.tlwp");
  put("Novel--1700000000001--opened.tlwp");
  put("Other--1700000000000.tlwp");
  EXPECT_EQ(delete_project_backups(data, "Novel").value, 2u);
  EXPECT_EQ(names(), std::vector<std::string>{"Other--1700000000000.tlwp"});
  EXPECT_EQ(delete_project_backups(data, "Novel").value, 0u);
}

}  // namespace
}  // namespace tw::safety

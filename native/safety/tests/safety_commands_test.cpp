/*
 * Drives the project file and release notice commands through a CommandTable, the way a call from
 * a page would arrive, and checks the returned value or the exact error text. A call carries a
 * command name, JSON arguments and a window label, and is dispatched against an Application that
 * has paths but no backend, handler or plugins. The fixture is rebuilt for each test inside its
 * own temporary directory. Within a test, later calls depend on what earlier ones left behind,
 * such as parts of a save, a backup or a lock.
 */
#include "safety/safety_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "safety/file_ops.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using shell::Json;
using testing::slurp;
using testing::TempDir;

struct SafetyCommandsTest : ::testing::Test {
  TempDir root;
  // Members are initialised in declaration order, so root must come before paths, which reads it,
  // and paths before app, which takes a copy.
  shell::Paths paths = [&] {
    shell::Paths p;
    p.data_dir = root / "data";
    return p;
  }();
  // The backend is null, so a command tested here must not reach a window, an event or the run
  // loop.
  shell::Application app{{}, nullptr, {}, {}, {}, {}, paths};
  app::CommandTable table = [] {
    app::CommandTable t;
    add_project_file_commands(t);
    add_release_notice_command(t);
    return t;
  }();

  // An unknown name gives an empty optional. The expectation reports it by name, and the
  // substitute failure lets the caller go on reading ok and error.
  shell::CommandOutcome call(const std::string& name, Json args, const std::string& window = "main") {
    auto outcome = table.dispatch(app, {name, std::move(args), window});
    EXPECT_TRUE(outcome.has_value()) << name;
    return outcome.value_or(shell::CommandOutcome::failure("no such command"));
  }
};

TEST_F(SafetyCommandsTest, FileCommandsAnswerOnlyTheMainWindow) {
  const std::string project = root / "Novel.tlwp";
  // The same arguments go to every command, though rotate_tlwp_backup would miss its required
  // keys. Getting the window error anyway shows that the window is checked before the arguments.
  for (const char* name :
       {"save_file_atomic", "rotate_tlwp_backup", "list_backups", "backups_summary", "delete_project_backups",
        "project_lock_acquire", "project_lock_refresh", "project_lock_release", "project_locks_clear"}) {
    const auto outcome = call(name, {{"path", project}, {"content", "x"}}, "dashboard");
    EXPECT_EQ(outcome.error, std::string("command ") + name + " not allowed on window \"dashboard\"");
  }
  // This command is not tied to the main window: called from the dashboard, it gets as far as the
  // signature length.
  const auto notice = call("verify_release_notice", {{"payloadB64", "YWI="}, {"sigB64", ""}}, "dashboard");
  EXPECT_EQ(notice.error, "signature must be 64 bytes");
}

TEST_F(SafetyCommandsTest, ASaveInPartsWritesTheFileWithTheLast) {
  const std::string project = root / "Novel.tlwp";
  ASSERT_TRUE(call("save_file_atomic", {{"path", project}, {"content", "one, "}, {"part", 0}, {"last", false}}).ok);
  // Without `last`, a part counts as not being the last one, so the file must still be absent
  // afterwards.
  ASSERT_TRUE(call("save_file_atomic", {{"path", project}, {"content", "two"}, {"part", 1}}).ok);
  EXPECT_FALSE(std::filesystem::exists(project));
  const auto saved = call("save_file_atomic", {{"path", project}, {"content", ", three"}, {"part", 2}, {"last", true}});
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_TRUE(saved.value.is_null());
  EXPECT_EQ(slurp(project), "one, two, three");

  EXPECT_EQ(call("save_file_atomic", {{"path", project}, {"content", "x"}, {"part", -1}}).error,
            "invalid args `part` for command `save_file_atomic`: expected an unsigned integer or null");
  EXPECT_EQ(call("save_file_atomic", {{"path", project}, {"content", "x"}, {"part", 0}, {"last", "yes"}}).error,
            "invalid args `last` for command `save_file_atomic`: expected a boolean or null");
  // Expecting part 0 here also shows that the refused call just above, which carried part 0, was
  // not kept; otherwise part 1 would be due.
  EXPECT_EQ(call("save_file_atomic", {{"path", project}, {"content", "x"}, {"part", 3}, {"last", true}}).error,
            "part 3 of the save arrived where part 0 was expected; the file was not written");
  // The refused calls leave the finished save as it was.
  EXPECT_EQ(slurp(project), "one, two, three");
}

TEST_F(SafetyCommandsTest, SaveThenBackUpThenListAndDelete) {
  const std::string project = root / "Novel.tlwp";
  // With neither `part` nor `last`, the content is a whole save and is written at once.
  auto saved = call("save_file_atomic", {{"path", project}, {"content", "chapter one"}});
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_TRUE(saved.value.is_null());
  EXPECT_EQ(slurp(project), "chapter one");

  // Explicit nulls for the optional arguments are accepted just like absent keys, as the shorter
  // call below shows.
  const auto rotated = call("rotate_tlwp_backup", {{"source", project},
                                                   {"keep", 10},
                                                   {"tag", nullptr},
                                                   {"label", nullptr},
                                                   {"minGapMs", nullptr},
                                                   {"content", nullptr}});
  ASSERT_TRUE(rotated.ok) << rotated.error;
  EXPECT_EQ(rotated.value, true);
  // The backup made a moment ago is younger than the gap of 600000 ms (ten minutes), so the answer
  // is false and the list below still has one entry.
  const auto skipped = call("rotate_tlwp_backup", {{"source", project}, {"keep", 10}, {"minGapMs", 600000}});
  EXPECT_EQ(skipped.value, false);

  const auto list = call("list_backups", {{"stem", "Novel"}});
  ASSERT_EQ(list.value.size(), 1u);
  EXPECT_EQ(slurp(list.value[0]["path"].get<std::string>()), "chapter one");
  EXPECT_TRUE(list.value[0]["tag"].is_null());
  // "chapter one" is 11 bytes long.
  EXPECT_EQ(list.value[0]["bytes"], 11u);

  const auto summary = call("backups_summary", Json::object());
  ASSERT_EQ(summary.value.size(), 1u);
  EXPECT_EQ(summary.value[0]["stem"], "Novel");

  // The answer is the number of backups deleted; listing afterwards gives an empty array, not
  // null.
  EXPECT_EQ(call("delete_project_backups", {{"stem", "Novel"}}).value, 1u);
  EXPECT_EQ(call("list_backups", {{"stem", "Novel"}}).value, Json::array());
}

TEST_F(SafetyCommandsTest, ArgumentsAreCheckedBeforeAnyFileIsTouched) {
  const std::string project = root / "Novel.tlwp";
  EXPECT_EQ(
      call("rotate_tlwp_backup", {{"source", project}}).error,
      "invalid args `keep` for command `rotate_tlwp_backup`: command rotate_tlwp_backup missing required key keep");
  // The source file does not exist in this test, so the bad number has to be reported before any
  // attempt to use it.
  EXPECT_EQ(call("rotate_tlwp_backup", {{"source", project}, {"keep", 3}, {"minGapMs", -5}, {"content", "x"}}).error,
            "invalid args `minGapMs` for command `rotate_tlwp_backup`: expected an unsigned integer or null");
  EXPECT_EQ(call("save_file_atomic", {{"path", root / "Notes.txt"}, {"content", "x"}}).error,
            "refused: this command only handles .tlwp project files");
  EXPECT_FALSE(read_file(root / "Notes.txt"));
}

TEST_F(SafetyCommandsTest, LockCommandsUseThisProcess) {
  const std::string project = root / "Novel.tlwp";
  const auto acquired = call("project_lock_acquire", {{"path", project}});
  ASSERT_TRUE(acquired.ok) << acquired.error;
  // A lock held by this same process is not reported as held by another, and the holder is its own
  // process id.
  EXPECT_EQ(acquired.value, (Json{{"held_by_other", false}, {"holder_pid", static_cast<std::uint32_t>(::getpid())}}));
  EXPECT_TRUE(call("project_lock_refresh", {{"path", project}}).ok);
  EXPECT_TRUE(call("project_lock_release", {{"path", project}}).ok);
  // The release above already dropped the only lock, so there is nothing left to clear.
  EXPECT_EQ(call("project_locks_clear", Json::object()).value, 0u);
}

TEST_F(SafetyCommandsTest, ReleaseNoticeNeedsABuiltInKey) {
  const std::string sig64(88, 'A');  // 64 zero bytes, padded
  // 86 symbols and two "=" make 22 groups of four, or 66 - 2 = 64 bytes. The length check
  // therefore passes and the refusal comes from a later step.
  const auto outcome = call("verify_release_notice", {{"payloadB64", "YWI="}, {"sigB64", sig64.substr(0, 86) + "=="}});
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.error.empty());
}

}  // namespace
}  // namespace tw::safety

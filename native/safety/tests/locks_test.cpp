/*
 * Checks the lock files that mark a project as open in a running copy: taking, refreshing,
 * releasing, clearing and sweeping them. A LockProbe supplies the process number, the time and the
 * test for live processes, so a case needs neither real processes nor waiting. A lock stands in
 * the way when it names another live process and was refreshed less than 120 s ago. The cases
 * below try the edges of that rule and then compare the lock file's text.
 */
#include "safety/locks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "safety/file_ops.h"
#include "safety/project_path.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using testing::slurp;
using testing::TempDir;

constexpr std::uint32_t kSelf = 4100;
constexpr std::uint32_t kOther = 4200;
constexpr std::uint32_t kDead = 4300;
// Seconds, the unit of refreshedAt.
constexpr std::uint64_t kNow = 1'700'000'000;
const std::string kProject = "/home/writer/Novel.tlwp";

struct LocksTest : ::testing::Test {
  TempDir root;
  std::string data = root / "data";
  // Just kSelf and kOther count as alive, so a lock with kDead belongs to a process that is gone.
  LockProbe probe{kSelf, kNow, [](std::uint32_t pid) { return pid == kSelf || pid == kOther; }};

  std::string lock_file() { return lock_file_for(data, kProject).value; }
  void put_lock(const std::string& text) { ASSERT_EQ(write_file(lock_file(), text), ""); }
  // Builds the exact text the program writes, with the same key order and no spaces, because tests
  // compare whole files with it.
  static std::string record(std::uint32_t pid, std::uint64_t at) {
    return R"({"pid":)" + std::to_string(pid) + R"(,"project":"/home/writer/Novel.tlwp","refreshedAt":)" +
           std::to_string(at) + "}";
  }
};

// The digest is taken from the path as it is spelled: "/home/writer/./Novel.tlwp" means the same
// file but gets another lock name.
TEST_F(LocksTest, LockFileIsNamedByPathDigest) {
  EXPECT_EQ(lock_file(), data + "/Locks/884d5a4dd6555ff9e52ec96e40770fbc.json");
  EXPECT_NE(lock_file_for(data, "/home/writer/./Novel.tlwp").value, lock_file());
}

TEST_F(LocksTest, AcquireWritesOwnLockAtomically) {
  const auto status = project_lock_acquire(data, kProject, probe);
  ASSERT_TRUE(status.ok()) << status.error;
  EXPECT_FALSE(status.value.held_by_other);
  EXPECT_EQ(status.value.holder_pid, kSelf);
  EXPECT_EQ(slurp(lock_file()), record(kSelf, kNow));
  EXPECT_EQ(list_dir(data + "/Locks").value().size(), 1u);  // no temporary file left
}

// At 119 s a lock still holds and at 120 s it doesn't, while a time in the future counts as fresh.
// Text that can't be read as a lock leaves the project free. A held lock must stay unchanged, byte
// for byte; otherwise it is replaced by our own.
TEST_F(LocksTest, AcquireHonoursOnlyFreshLocksOfLiveOtherProcesses) {
  const struct {
    const char* what;
    std::string lock;
    bool held;
  } cases[] = {
      {"live, refreshed 119 s ago", record(kOther, kNow - 119), true},
      {"live, refreshed 120 s ago", record(kOther, kNow - 120), false},
      {"live, refreshed in the future", record(kOther, kNow + 500), true},
      {"dead process, fresh", record(kDead, kNow), false},
      {"own process", record(kSelf, kNow), false},
      {"pid 0", record(0, kNow), false},
      {"empty object", "{}", false},
      {"not JSON", "{\"pid\":42", false},
      {"not an object", "[4200]", false},
      {"negative pid", R"({"pid":-4200,"refreshedAt":1700000000})", false},
  };
  for (const auto& c : cases) {
    put_lock(c.lock);
    const auto status = project_lock_acquire(data, kProject, probe);
    ASSERT_TRUE(status.ok()) << c.what;
    EXPECT_EQ(status.value.held_by_other, c.held) << c.what;
    EXPECT_EQ(status.value.holder_pid, c.held ? kOther : kSelf) << c.what;
    EXPECT_EQ(slurp(lock_file()), c.held ? c.lock : record(kSelf, kNow)) << c.what;
  }
}

// Without a present time no age can be worked out, so even a lock refreshed at second 5 counts as
// held and isn't taken from a live process.
TEST_F(LocksTest, ClockBeforeEpochKeepsEveryLockFresh) {
  LockProbe early = probe;
  early.now_s.reset();
  put_lock(record(kOther, 5));
  EXPECT_TRUE(project_lock_acquire(data, kProject, early).value.held_by_other);
}

// Refreshing also creates a missing lock and moves the time of our own forward. If another live
// process holds it, the caller gets an error with that process number and the file stays as it
// was.
TEST_F(LocksTest, RefreshRewritesOwnOrFreeLockAndReportsALiveHolder) {
  EXPECT_EQ(project_lock_refresh(data, kProject, probe), "");  // no lock yet
  EXPECT_EQ(slurp(lock_file()), record(kSelf, kNow));
  LockProbe later = probe;
  later.now_s = kNow + 30;
  EXPECT_EQ(project_lock_refresh(data, kProject, later), "");
  EXPECT_EQ(slurp(lock_file()), record(kSelf, kNow + 30));

  put_lock(record(kOther, kNow));
  EXPECT_EQ(project_lock_refresh(data, kProject, probe), "the project is locked by another running copy (pid 4200)");
  EXPECT_EQ(slurp(lock_file()), record(kOther, kNow));

  // A lock nobody holds any more (dead or stale) is the caller's to renew.
  put_lock(record(kDead, kNow));
  EXPECT_EQ(project_lock_refresh(data, kProject, probe), "");
  EXPECT_EQ(slurp(lock_file()), record(kSelf, kNow));
}

// Releasing another process's lock reports success but leaves the file alone. Our own lock goes
// whatever its age, here 1000 s, well past the limit for a fresh one.
TEST_F(LocksTest, ReleaseRemovesOnlyOwnLock) {
  EXPECT_EQ(project_lock_release(data, kProject, probe), "");  // nothing to release
  put_lock(record(kOther, kNow));
  EXPECT_EQ(project_lock_release(data, kProject, probe), "");
  EXPECT_EQ(slurp(lock_file()), record(kOther, kNow));
  put_lock(record(kSelf, kNow - 1000));
  EXPECT_EQ(project_lock_release(data, kProject, probe), "");
  EXPECT_FALSE(read_file(lock_file()));
}

TEST_F(LocksTest, EveryCommandRefusesOtherExtensions) {
  EXPECT_EQ(project_lock_acquire(data, "/a/Notes.txt", probe).error, kRefusedText);
  EXPECT_EQ(project_lock_refresh(data, "/a/Notes.txt", probe), kRefusedText);
  EXPECT_EQ(project_lock_release(data, "/a/Notes.txt", probe), kRefusedText);
}

// Clearing asks neither who holds a lock nor how old it is, so the live one goes too. ".json" has
// no name before the extension and stays, like the text file.
TEST_F(LocksTest, ClearRemovesEveryLockFile) {
  const std::string locks = data + "/Locks";
  put_lock(record(kOther, kNow));
  ASSERT_EQ(write_file(locks + "/0123.json", "{}"), "");
  ASSERT_EQ(write_file(locks + "/notes.txt", ""), "");
  ASSERT_EQ(write_file(locks + "/.json", ""), "");
  EXPECT_EQ(project_locks_clear(data).value, 2u);
  auto left = list_dir(locks).value();
  // A directory is listed in no set order, so the names are sorted before comparing.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".json", "notes.txt"}));
}

// Four files go: the stale, the dead, the empty and the unreadable one. Our own lock stays, and a
// file without the .json extension isn't judged by its content.
TEST_F(LocksTest, SweepRemovesDeadStaleAndUnreadableLocks) {
  const std::string locks = data + "/Locks";
  ASSERT_EQ(ensure_dir(locks), "");
  const struct {
    const char* name;
    std::string text;
    bool kept;
  } cases[] = {
      {"live.json", record(kOther, kNow - 10), true},
      {"own.json", record(kSelf, kNow), true},
      {"stale.json", record(kOther, kNow - 120), false},
      {"dead.json", record(kDead, kNow), false},
      {"zero.json", "{}", false},
      {"garbage.json", "not json", false},
      {"other.txt", "not json", true},
  };
  for (const auto& c : cases) ASSERT_EQ(write_file(locks + "/" + c.name, c.text), "");
  EXPECT_EQ(sweep_dead_locks(data, probe), 4);
  for (const auto& c : cases) EXPECT_EQ(read_file(locks + "/" + c.name).has_value(), c.kept) << c.name;
}

// A regular file in place of the data folder and an empty path both give 0 and no failure.
TEST_F(LocksTest, SweepOfAnUnusableDirectoryDoesNothing) {
  ASSERT_EQ(write_file(root / "file", ""), "");
  EXPECT_EQ(sweep_dead_locks(root / "file"), 0);
  EXPECT_EQ(sweep_dead_locks(""), 0);
}

TEST(PidAlive, TellsRunningFromGoneProcesses) {
  EXPECT_TRUE(pid_alive(static_cast<std::uint32_t>(::getpid())));
  EXPECT_TRUE(pid_alive(1));  // another user's process still counts as alive
  // The child must be waited for before the check, since a process that has ended but not been
  // reaped still has its number and would look alive.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(pid_alive(static_cast<std::uint32_t>(child)));
  EXPECT_FALSE(pid_alive(0));
  EXPECT_FALSE(pid_alive(0xFFFFFFFFu));  // would be -1: every process
}

}  // namespace
}  // namespace tw::safety

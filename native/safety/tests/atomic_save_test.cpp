/*
 * Runs save_file_atomic on real files in new temporary directories and judges it by what is left
 * on disk: slurp reads the text back and names_in shows stray files. Numbered texts let a reader
 * tell a whole version from a mixed or cut one without knowing which save came last. The harder
 * cases fork children that are killed, limited in file size or set racing. Those children leave
 * through _exit, so neither destructors nor the rest of the test run happen in them.
 */
#include "safety/atomic_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "safety/file_ops.h"
#include "safety/project_path.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using testing::names_in;
using testing::slurp;
using testing::TempDir;

// A text that names its own number, so any complete version can be recognised.
std::string numbered_text(int n, size_t size) {
  std::string head = "BEGIN " + std::to_string(n) + "\n";
  // Neighbouring numbers get different letters: 1 fills with 'b', 2 with 'c'. The letters repeat
  // after 26, so 1 and 27 differ just in their BEGIN and END lines.
  std::string body(size, static_cast<char>('a' + n % 26));
  return head + body + "\nEND " + std::to_string(n) + "\n";
}

// Takes the number from the first line, builds the text that number should have and compares the
// whole. A missing end, a wrong length or a tail from another version therefore fails.
bool is_complete_text(const std::string& text, size_t size) {
  int n = -1;
  if (std::sscanf(text.c_str(), "BEGIN %d\n", &n) != 1 || n < 0) return false;
  return text == numbered_text(n, size);
}

// The extension counts in any letter case, but it must end the name and follow a stem, so ".tlwp"
// alone is refused. A refusal must come before anything is created, which the empty directory
// shows.
TEST(AtomicSave, OnlyProjectExtensionsAreWritten) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"Novel.tlwp", true},      {"Novel.TLWP", true},   {"Novel.Tlwp", true},   {"my.novel.tlwp", true},
      {"Novel.tlwp.bak", false}, {"Novel.tlwpx", false}, {"Novel", false},       {".tlwp", false},
      {"Novel.", false},         {"Novel.tlw", false},   {"Novel.tlwp/", false}, {"Novel.tlwp.saving.tmp", false},
  };
  for (const auto& c : cases) {
    // Each case gets its own directory, so a file left by an accepted name can't spoil the
    // emptiness check of a refused one.
    TempDir dir;
    const std::string error = save_file_atomic(dir / c.name, "text");
    if (c.accepted) {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(slurp(dir / c.name), "text") << c.name;
    } else {
      EXPECT_EQ(error, kRefusedText) << c.name;
      EXPECT_TRUE(names_in(dir.path()).empty()) << c.name;
    }
  }
}

// Goes from 100000 bytes to 5 and then to none: an overwrite in place without truncation would
// leave the old tail behind the short text.
TEST(AtomicSave, ReplacesWholeFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  ASSERT_EQ(save_file_atomic(path, std::string(100000, 'x')), "");
  ASSERT_EQ(save_file_atomic(path, "short"), "");
  EXPECT_EQ(slurp(path), "short");
  ASSERT_EQ(save_file_atomic(path, ""), "");
  EXPECT_EQ(slurp(path), "");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Novel.tlwp"});
}

TEST(AtomicSave, LeftoverTemporaryFileOfAnEarlierSaveDoesNotMatter) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  ASSERT_EQ(write_file(path + ".saving.tmp", "half a nov"), "");
  ASSERT_EQ(save_file_atomic(path, "whole novel"), "");
  EXPECT_EQ(slurp(path), "whole novel");
}

// The error carries the system's text and number, and the save must not create the missing parent
// directory.
TEST(AtomicSave, MissingDirectoryFailsWithSystemTextAndCreatesNothing) {
  TempDir dir;
  const std::string error = save_file_atomic(dir / "nowhere/Novel.tlwp", "text");
  EXPECT_EQ(error, "No such file or directory (os error 2)");
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}

// The promise itself: whenever a save is cut short, the file holds one whole text.
TEST(AtomicSave, KilledWriterLeavesEitherOldOrNewText) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  constexpr size_t kSize = 256 * 1024;
  // The text known to be in the file. Either outcome of a kill is allowed, so it is taken anew
  // from the disk after each run.
  std::string on_disk = numbered_text(0, kSize);
  ASSERT_EQ(save_file_atomic(path, on_disk), "");
  // A fixed seed repeats the same delays in each test run, though scheduling still decides where
  // in the save a kill lands.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 2500);
  int landed = 0;
  for (int run = 1; run <= 200; ++run) {
    const std::string next = numbered_text(run, kSize);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      save_file_atomic(path, next);
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    // Waiting makes sure the child is gone before the file is read. If it had already finished,
    // the signal changes nothing, as its process entry stays until this wait.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = slurp(path);
    ASSERT_TRUE(now == on_disk || now == next) << "run " << run << ": torn file of " << now.size() << " bytes";
    // Counts the runs whose new text arrived. It is reported and not asserted, because it depends
    // on timing.
    landed += now == next;
    on_disk = now;
  }
  RecordProperty("new_text_landed", landed);
  // The killed saves' temporary files go with the next save.
  ASSERT_EQ(save_file_atomic(path, "after the kills"), "");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Novel.tlwp"});
}

// A save clears leftovers named after its own file with eight hex digits, unless another open file
// holds a lock on them. Names that miss this pattern in one detail must stay.
TEST(AtomicSave, RemovesOnlyItsOwnUnheldTemporaryFiles) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  const std::string stale = path + ".0badc0de.saving.tmp";
  const std::string held = path + ".feedf00d.saving.tmp";
  const std::vector<std::string> others = {
      "Novel.tlwp.saving.tmp",             // not a name this program gives
      "Novel.tlwp.abc.saving.tmp",         // too few digits
      "Novel.tlwp.0123456g.saving.tmp",    // not hex
      "Other.tlwp.01234567.saving.tmp",    // another project's
      "Novel.tlwp.01234567.tmp",           // another kind of temporary file
      "Novel.tlwp.01234567.saving.tmp.x",  // not at the end
  };
  ASSERT_EQ(write_file(stale, "half a nov"), "");
  ASSERT_EQ(write_file(held, "being writ"), "");
  for (const auto& n : others) ASSERT_EQ(write_file(dir / n, "theirs"), "");
  // A save still running (its temporary file locked) keeps its file.
  const int fd = ::open(held.c_str(), O_RDONLY);
  // flock belongs to the open file, not to the process, so this lock stands in the way of the save
  // below although both run in one process.
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  ASSERT_EQ(save_file_atomic(path, "whole novel"), "");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(held));
  for (const auto& n : others) EXPECT_TRUE(std::filesystem::exists(dir / n)) << n;
  ::close(fd);
  // Closing the descriptor dropped the lock, so the same file now counts as a leftover.
  ASSERT_EQ(save_file_atomic(path, "whole novel, again"), "");
  EXPECT_FALSE(std::filesystem::exists(held));
  EXPECT_EQ(slurp(path), "whole novel, again");
}

// A child limits its own file size to 4096 bytes and tries to save 64 KiB. With SIGXFSZ ignored,
// the write fails with an error instead of killing the child, and the error text comes back
// through the pipe.
TEST(AtomicSave, FileSizeLimitDuringWriteKeepsOldFileAndReportsError) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  ASSERT_EQ(save_file_atomic(path, "the old, complete novel"), "");
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = save_file_atomic(path, std::string(64 * 1024, 'n'));
    ::write(pipe_fds[1], error.data(), error.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  // The parent closed its write end first; otherwise this loop would never see the end of the pipe
  // after the child exits.
  std::string error;
  char buf[256];
  for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) error.append(buf, static_cast<size_t>(n));
  ::close(pipe_fds[0]);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(error, "File too large (os error 27)");
  EXPECT_EQ(slurp(path), "the old, complete novel");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Novel.tlwp"});
}

// Two running copies saving one path never share a temporary file, so every
// read sees one whole text and no temporary file is left behind.
TEST(AtomicSave, ConcurrentSavesOfOnePathNeverTearTheFile) {
  TempDir dir;
  const std::string path = dir / "Novel.tlwp";
  constexpr size_t kSize = 128 * 1024;
  ASSERT_EQ(save_file_atomic(path, numbered_text(0, kSize)), "");
  std::vector<pid_t> writers;
  for (int w = 1; w <= 2; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int failures = 0;
      // Writer 1 uses numbers 1000 to 1039 and writer 2 uses 2000 to 2039, so no two saves share a
      // text. At most 40 failures fit in an exit status.
      for (int k = 0; k < 40; ++k) failures += !save_file_atomic(path, numbered_text(w * 1000 + k, kSize)).empty();
      ::_exit(failures);
    }
    writers.push_back(child);
  }
  int reads = 0;
  // Reads first and polls the writers afterwards, so the file is checked at least once even if
  // both finish early.
  for (;;) {
    const std::string now = slurp(path);
    ASSERT_TRUE(is_complete_text(now, kSize)) << "torn read of " << now.size() << " bytes";
    ++reads;
    int status = 0;
    bool running = false;
    for (pid_t& w : writers) {
      // A reaped writer is set to 0 and skipped, since waitpid with 0 would wait for any child of
      // the process group.
      if (w == 0) continue;
      if (::waitpid(w, &status, WNOHANG) == 0) {
        running = true;
        continue;
      }
      EXPECT_EQ(WEXITSTATUS(status), 0);
      w = 0;
    }
    if (!running) break;
  }
  EXPECT_TRUE(is_complete_text(slurp(path), kSize));
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Novel.tlwp"});
  EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace tw::safety

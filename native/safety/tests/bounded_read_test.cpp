/*
 * Checks that read_regular_file returns a file's bytes within a size limit and otherwise a status
 * telling why not.
 */
#include "safety/bounded_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "safety/file_ops.h"
#include "safety/tests/temp_dir.h"

namespace tw::safety {
namespace {

using testing::TempDir;
using Status = BoundedRead::Status;

// The text is 10 bytes long: a limit of 10 still admits it, 9 does not.
TEST(BoundedRead, ReadsARegularFileUpToTheLimit) {
  TempDir dir;
  ASSERT_EQ(write_file(dir / "a.rtf", "{\\rtf1 hi}"), "");
  auto r = read_regular_file(dir / "a.rtf", 10);
  EXPECT_EQ(r.status, Status::Ok);
  EXPECT_EQ(r.bytes, "{\\rtf1 hi}");
  EXPECT_EQ(read_regular_file(dir / "a.rtf", 9).status, Status::TooLarge);
}

// ftruncate gives the file a length of 200 MiB without writing data. The size is reported and no
// bytes are returned.
TEST(BoundedRead, RefusesASparseGiantFromItsSizeWithoutReadingIt) {
  TempDir dir;
  const std::string path = dir / "big.rtf";
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 200LL * 1024 * 1024), 0);
  ::close(fd);
  auto r = read_regular_file(path, 100 * 1024 * 1024);
  EXPECT_EQ(r.status, Status::TooLarge);
  EXPECT_EQ(r.size, 200ULL * 1024 * 1024);
  EXPECT_TRUE(r.bytes.empty());
}

// The link points to a regular file and is refused all the same. A missing path gives Failed, not
// NotRegular.
TEST(BoundedRead, NeverFollowsALinkNorOpensAFifoOrADirectory) {
  TempDir dir;
  ASSERT_EQ(write_file(dir / "secret", "x"), "");
  ASSERT_EQ(::symlink((dir / "secret").c_str(), (dir / "link.rtf").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir / "fifo.rtf").c_str(), 0600), 0);
  // A FIFO with no writer: a plain open would block here for ever.
  EXPECT_EQ(read_regular_file(dir / "fifo.rtf", 100).status, Status::NotRegular);
  EXPECT_EQ(read_regular_file(dir / "link.rtf", 100).status, Status::NotRegular);
  EXPECT_EQ(read_regular_file(dir.path(), 100).status, Status::NotRegular);
  EXPECT_EQ(read_regular_file(dir / "missing", 100).status, Status::Failed);
}

}  // namespace
}  // namespace tw::safety

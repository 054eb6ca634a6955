#pragma once
// Reading a file named by an import: only a regular file, never through a symbolic link, never
// blocking on a FIFO or device, and never more than a given number of bytes.
#include <cstdint>
#include <string>

namespace tw::safety {

struct BoundedRead {
  enum class Status { Ok, NotRegular, TooLarge, Failed };
  Status status = Status::Failed;
  std::string bytes;
  // The file's size when known (also for TooLarge); the error text for Failed.
  std::uint64_t size = 0;
  std::string error;
};

// Opens `path` without following a final symbolic link and without blocking, checks the open
// file itself is regular and at most `max_bytes` long, then reads at most `max_bytes` bytes.
BoundedRead read_regular_file(const std::string& path, std::uint64_t max_bytes);

struct NoFollowStat {
  bool exists = false;
  bool is_file = false;
  bool is_directory = false;
  bool is_symlink = false;
  std::uint64_t size = 0;
};

// The metadata of `path` itself: a symbolic link is reported as one, not as its target.
NoFollowStat stat_no_follow(const std::string& path);

}  // namespace tw::safety

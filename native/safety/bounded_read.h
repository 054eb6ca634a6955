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

// Opens `path` without following a final symbolic link and without blocking, then checks the
// open file itself (fstat: the no-follow stat of exactly what is read) is regular and at most
// `max_bytes` long, and reads at most `max_bytes` bytes.
BoundedRead read_regular_file(const std::string& path, std::uint64_t max_bytes);

}  // namespace tw::safety

#include "safety/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "safety/file_ops.h"

namespace tw::safety {

BoundedRead read_regular_file(const std::string& path, std::uint64_t max_bytes) {
  BoundedRead out;
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.status = errno == ELOOP ? BoundedRead::Status::NotRegular : BoundedRead::Status::Failed;
    out.error = os_error_text(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    out.error = os_error_text(errno);
    ::close(fd);
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.status = BoundedRead::Status::NotRegular;
    ::close(fd);
    return out;
  }
  out.size = static_cast<std::uint64_t>(st.st_size);
  if (out.size > max_bytes) {
    out.status = BoundedRead::Status::TooLarge;
    ::close(fd);
    return out;
  }
  // The file may grow while it is read: the read stops one byte past the limit to notice.
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.error = os_error_text(errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    out.bytes.append(buf, static_cast<std::size_t>(n));
    if (out.bytes.size() > max_bytes) {
      out.status = BoundedRead::Status::TooLarge;
      out.size = out.bytes.size();
      out.bytes.clear();
      ::close(fd);
      return out;
    }
  }
  ::close(fd);
  out.status = BoundedRead::Status::Ok;
  out.size = out.bytes.size();
  return out;
}

}  // namespace tw::safety

#include "safety/file_ops.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "safety/sodium_ready.h"
#include "safety/text_codecs.h"

namespace tw::safety {

namespace {
std::string random_hex(size_t bytes) {
  ensure_sodium();
  unsigned char buf[16];
  randombytes_buf(buf, bytes);
  return encode_hex(std::string_view(reinterpret_cast<const char*>(buf), bytes));
}

int write_all(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

int flush_fd(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Temporary names carry this many random bytes, written as twice as many hex digits.
constexpr size_t kTempHexBytes = 4;

bool still_linked(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// name == base + "." + hex digits + suffix, as replace_file names its temporary files.
bool is_temp_name(std::string_view name, std::string_view base, std::string_view suffix) {
  const size_t digits = 2 * kTempHexBytes;
  if (name.size() != base.size() + 1 + digits + suffix.size()) return false;
  if (name.substr(0, base.size()) != base || name[base.size()] != '.') return false;
  if (name.substr(name.size() - suffix.size()) != suffix) return false;
  const auto hex = name.substr(base.size() + 1, digits);
  return std::all_of(hex.begin(), hex.end(), is_hex_digit);
}

void flush_dir(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the new entry is in place; durability of the directory is best effort
  flush_fd(fd);
  ::close(fd);
}
}  // namespace

std::string os_error_text(int err) {
  return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

std::string parent_dir(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::optional<std::string> extension_of(std::string_view path) {
  const auto slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  return std::string(name.substr(dot + 1));
}

std::string replace_file(const std::string& target, std::string_view content, Durability durability,
                         std::string_view temp_suffix) {
  // A temporary name of its own per write: two writers of one target never
  // share a half-written file, and neither can rename the other's.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = target + "." + random_hex(kTempHexBytes) + std::string(temp_suffix);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return os_error_text(errno);
    // Held until the file is renamed or removed, so a sweep sees the write is running. A sweep
    // that took the file in the moment before the lock has unlinked it: start again.
    if (fd >= 0 && (::flock(fd, LOCK_EX) != 0 || !still_linked(fd))) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return os_error_text(EEXIST);

  // A second descriptor keeps the lock from the close through the rename.
  const int hold = ::dup(fd);
  int err = hold < 0 ? errno : write_all(fd, content);
  if (err == 0 && durability == Durability::Flushed) err = flush_fd(fd);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temp.c_str());
  if (hold >= 0) ::close(hold);
  if (err != 0) return os_error_text(err);
  if (durability == Durability::Flushed) flush_dir(parent_dir(target));
  return {};
}

void remove_stale_temps(const std::string& target, std::string_view temp_suffix) {
  const std::string dir = parent_dir(target);
  const auto slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const auto names = list_dir(dir);
  if (!names) return;
  for (const auto& name : *names) {
    if (!is_temp_name(name, base, temp_suffix)) continue;
    const std::string path = dir + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Only a file no running write holds, still the one under this name, and ours.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        held.st_uid == ::geteuid() && ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

std::string write_file(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return os_error_text(errno);
  int err = write_all(fd, content);
  if (::close(fd) != 0 && err == 0) err = errno;
  return err == 0 ? std::string() : os_error_text(err);
}

std::optional<std::string> read_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::vector<std::string>> list_dir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;  // an unreadable entry ends the listing with what was read
    names.push_back(it->path().filename().native());
  }
  return names;
}

std::uint64_t file_size_or_zero(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

std::string ensure_dir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return os_error_text(ec.value());
  return {};
}

}  // namespace tw::safety

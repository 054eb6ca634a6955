/*
 * Carries the shortcut record between memory and disk. Loading runs through reading, parsing and
 * migration, and a failure at any of these steps ends in the defaults. Saving writes a complete
 * temporary file and renames it over the old one, reporting failures as text. The functions keep
 * no state and take no locks.
 */
#include "menu/shortcut_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tw::menu {

namespace fs = std::filesystem;

namespace {
// For example, code 2 on Linux gives "No such file or directory (os error 2)".
std::string os_error(int code) {
  return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

bool read_whole_file(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);  // a directory opens but cannot be read
  std::fclose(f);
  return ok;
}

// A write may take only part of the text. If 4 of 10 bytes go out, the next call starts at byte 4
// with 6 left. On failure errno is left for the caller.
bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

std::string shortcut_file_path(const std::string& config_dir) {
  if (config_dir.empty()) return "shortcuts.json";
  return (fs::path(config_dir) / "shortcuts.json").string();
}

ShortcutsConfig load_shortcut_file(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return ShortcutsConfig::defaults();
  std::string text;
  if (!read_whole_file(path, text)) return ShortcutsConfig::defaults();
  ShortcutsRead read = read_shortcuts_text(text);
  if (!read.config) return ShortcutsConfig::defaults();
  // Migration returns nothing for a version below 5, which becomes the defaults here.
  return migrate_shortcuts(*read.config).value_or(ShortcutsConfig::defaults());
}

std::string write_shortcut_file(const std::string& path, const ShortcutsConfig& config) {
  const fs::path target(path);
  // A bare file name has no parent, so there is no folder to create.
  if (target.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return os_error(ec.value());
  }
  // The process id keeps two running processes from writing the same temporary file.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return os_error(errno);
  const std::string text = shortcuts_file_text(config);
  // The sync comes before the rename, so the final name is not given to content still waiting to
  // be written out.
  if (!write_all(fd, text) || ::fsync(fd) != 0) {
    // Saved first, because close and unlink can overwrite errno.
    const int code = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return os_error(code);
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temp.c_str());
    return os_error(code);
  }
  return {};
}

void remove_shortcut_file(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) ::unlink(path.c_str());
}

}  // namespace tw::menu

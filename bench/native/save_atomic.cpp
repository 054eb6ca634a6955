// Cost of the atomic project save against a plain write plus fsync of the same
// bytes on the same disk. Usage: bench_save_atomic [directory] (default: the
// system temporary directory).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "safety/atomic_save.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes its list by value, so the caller's order survives the sort. With an even count it gives
// the upper of the two middle values: 30 runs read index 15, 8 runs read index 4. The list must
// not be empty.
double median_ms(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The baseline: truncates the target in place and flushes it, with no temporary file or rename.
bool plain_write_and_fsync(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop goes on from where it stopped. An error
  // leaves done short, which makes ok false below.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // close stands first in the test so the descriptor is released even when the write or the flush
  // failed.
  return ::close(fd) == 0 && ok;
}

template <class F>
double time_ms(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path base = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
  // The process id keeps runs at the same time apart, and the removal at the end takes only this
  // directory.
  const std::filesystem::path dir = base / ("tw-bench-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::printf("directory: %s\n", dir.c_str());
  std::printf("%-8s %6s %14s %14s %8s\n", "size", "runs", "atomic ms", "plain ms", "ratio");

  const struct {
    const char* name;
    size_t bytes;
    int runs;
  } sizes[] = {{"1 MB", 1u << 20, 30}, {"20 MB", 20u << 20, 8}};
  // Set to 1 by a failed save and never reset, so one failure in either loop decides the exit
  // status.
  int status = 0;
  for (const auto& s : sizes) {
    std::string text(s.bytes, 'x');
    for (size_t i = 0; i < text.size(); i += 64) text[i] = '\n';
    const std::string atomic_path = (dir / "Atomic.tlwp").string();
    const std::string plain_path = (dir / "Plain.tlwp").string();
    std::vector<double> atomic, plain;
    for (int r = 0; r < s.runs; ++r) {
      // Alternate so both see the same state of the disk's caches.
      atomic.push_back(time_ms([&] {
        if (!tw::safety::save_file_atomic(atomic_path, text).empty()) status = 1;
      }));
      plain.push_back(time_ms([&] {
        if (!plain_write_and_fsync(plain_path, text)) status = 1;
      }));
    }
    const double a = median_ms(atomic), p = median_ms(plain);
    std::printf("%-8s %6d %14.2f %14.2f %8.2f\n", s.name, s.runs, a, p, p > 0 ? a / p : 0.0);
  }
  // With an error code, a failed clean-up neither throws nor changes the result.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  if (status != 0) std::printf("a write failed\n");
  return status;
}

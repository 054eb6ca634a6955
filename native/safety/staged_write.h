#pragma once
// A project file handed over in parts, each in its own message, so that handing over a large
// text never holds the page for long. Nothing reaches the disk until the last part has come;
// then the whole text is written at once, as save_file_atomic writes it.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace tw::safety {

class StagedWrites {
 public:
  // Past this much text for one file the parts are dropped and the write refused.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;

  explicit StagedWrites(std::size_t max_bytes = kMaxBytes) : max_bytes_(max_bytes) {}

  // `step` is "first" (starts the file's text afresh), "more" or "last" (writes it). Empty on
  // success, else why: a part out of order, too much text, or the write's own error.
  std::string add(const std::string& path, std::string_view part, std::string_view step);

  bool pending(const std::string& path) const { return open_.count(path) != 0; }

 private:
  std::size_t max_bytes_;
  std::map<std::string, std::string> open_;
};

}  // namespace tw::safety

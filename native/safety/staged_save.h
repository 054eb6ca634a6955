#pragma once
// A project file's text handed over in parts, for a page that must not stop for the
// length of one message carrying the whole file. The parts are gathered in memory and
// the file is written once, atomically, when the last part arrives; until then the
// file on disk is untouched, so parts that never finish cost nothing but memory.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tw::safety {

class StagedSaves {
 public:
  // Everything gathered for one path stays below this; a larger text is refused.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;

  // Adds part `index` (0 starts the text anew) of the text for `path`. With `last`, the whole
  // text is saved with save_file_atomic and forgotten. Empty on success, else the refusal, the
  // operating system's error text, or why the parts do not fit together; any error drops
  // what was gathered.
  std::string add(const std::string& path, std::uint64_t index, std::string_view part, bool last);

  // Paths with parts waiting (for tests).
  std::size_t waiting() const { return staged_.size(); }

 private:
  struct Staged {
    std::uint64_t next = 0;
    std::string text;
  };
  std::map<std::string, Staged> staged_;
};

}  // namespace tw::safety

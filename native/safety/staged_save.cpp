/*
 * Joins the parts of a save in order, one entry per path, and hands the full text to
 * save_file_atomic.
 */
#include "safety/staged_save.h"

#include "safety/atomic_save.h"
#include "safety/project_path.h"

namespace tw::safety {

std::string StagedSaves::add(const std::string& path, std::uint64_t index, std::string_view part, bool last) {
  if (auto checked = require_tlwp(path); !checked.ok()) return checked.error;
  // Lets the page restart a save midway: with the old entry gone, part 0 is expected again.
  if (index == 0) staged_.erase(path);
  auto it = staged_.find(path);
  const std::uint64_t expected = it == staged_.end() ? 0 : it->second.next;
  // After part 0, part 2 fails because 1 is due, and the save must start over.
  if (index != expected) {
    if (it != staged_.end()) staged_.erase(it);
    return "part " + std::to_string(index) + " of the save arrived where part " + std::to_string(expected) +
           " was expected; the file was not written";
  }
  if (it == staged_.end()) it = staged_.emplace(path, Staged{}).first;
  Staged& staged = it->second;
  if (staged.text.size() + part.size() > kMaxBytes) {
    staged_.erase(it);
    return "the text to save is too large; the file was not written";
  }
  staged.text.append(part);
  staged.next = index + 1;
  if (!last) return {};
  // Moved out before the erase destroys the entry, so a failed write leaves nothing waiting
  // either.
  const std::string text = std::move(staged.text);
  staged_.erase(it);
  return save_file_atomic(path, text);
}

}  // namespace tw::safety

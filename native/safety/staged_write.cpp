/*
 * Keeps one text buffer per path in memory, and the last part hands the joined text to
 * save_file_atomic.
 */
#include "safety/staged_write.h"

#include "safety/atomic_save.h"
#include "safety/project_path.h"

namespace tw::safety {

std::string StagedWrites::add(const std::string& path, std::string_view part, std::string_view step) {
  if (step != "first" && step != "more" && step != "last")
    return "invalid step \"" + std::string(step) + "\": expected first, more or last";
  // A refused path is refused at its first part, before any text is held for it.
  if (auto checked = require_tlwp(path); !checked.ok()) return checked.error;
  auto it = open_.find(path);
  if (step == "first") {
    it = open_.insert_or_assign(path, std::string()).first;
  } else if (it == open_.end()) {
    return "no write of this file was started";
  }
  // A text of exactly max_bytes_ passes; one byte more drops it, and later parts fail until a new
  // "first".
  if (it->second.size() + part.size() > max_bytes_) {
    open_.erase(it);
    return "the file is too large to write";
  }
  it->second.append(part);
  if (step != "last") return {};
  // The entry goes before the save, so a failed save must start again from "first".
  const std::string text = std::move(it->second);
  open_.erase(it);
  return save_file_atomic(path, text);
}

}  // namespace tw::safety

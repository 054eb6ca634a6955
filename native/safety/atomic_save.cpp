#include "safety/atomic_save.h"

#include <map>
#include <memory>
#include <mutex>

#include "safety/file_ops.h"
#include "safety/project_path.h"

namespace tw::safety {

namespace {
constexpr std::string_view kTempSuffix = ".saving.tmp";

// Saves of one path inside this process run one after another, so the text
// asked for last is the one that lands last.
std::mutex& path_mutex(const std::string& path) {
  static std::mutex table_mutex;
  static std::map<std::string, std::unique_ptr<std::mutex>> table;
  std::lock_guard guard(table_mutex);
  auto& m = table[path];
  if (!m) m = std::make_unique<std::mutex>();
  return *m;
}
}  // namespace

std::string save_file_atomic(const std::string& path, std::string_view content) {
  if (auto checked = require_tlwp(path); !checked.ok()) return checked.error;
  std::lock_guard guard(path_mutex(path));
  // Leftovers of saves that were killed mid-write would otherwise stay beside the project.
  remove_stale_temps(path, kTempSuffix);
  return replace_file(path, content, Durability::Flushed, kTempSuffix);
}

}  // namespace tw::safety

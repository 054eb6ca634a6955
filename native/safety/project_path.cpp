/*
 * Checks project paths by their extension and finds the folders under the data directory.
 * backups_dir and locks_dir share sub_dir, which asks app_dir first, so an empty data directory
 * fails before anything is created.
 */
#include "safety/project_path.h"

#include "safety/file_ops.h"

namespace tw::safety {

namespace {
Result<std::string> sub_dir(const std::string& data_dir, const char* name) {
  auto base = app_dir(data_dir);
  if (!base.ok()) return base;
  std::string dir = base.value + "/" + name;
  if (auto error = ensure_dir(dir); !error.empty()) return Result<std::string>::failure(error);
  return Result<std::string>::success(dir);
}
}  // namespace

// The length test comes first and keeps the index within the extension. Case is ignored for ASCII
// letters: "a.TLWP" passes, while "a.tlwp.bak" and a bare ".tlwp" are refused.
Result<std::string> require_tlwp(const std::string& path) {
  const auto ext = extension_of(path);
  bool ok = ext && ext->size() == 4;
  for (size_t i = 0; ok && i < 4; ++i) {
    char c = (*ext)[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    ok = c == "tlwp"[i];
  }
  if (!ok) return Result<std::string>::failure(kRefusedText);
  return Result<std::string>::success(path);
}

// "/x/My.Book.tlwp" gives "My.Book", ".tlwp" stays whole because its only full stop comes first,
// and "/x/" gives "project".
std::string project_stem(std::string_view path) {
  const auto slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  const std::string_view stem = dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
  return stem.empty() ? "project" : std::string(stem);
}

Result<std::string> app_dir(const std::string& data_dir) {
  if (data_dir.empty()) return Result<std::string>::failure("the application data directory is not known");
  return Result<std::string>::success(data_dir);
}

Result<std::string> backups_dir(const std::string& data_dir) {
  return sub_dir(data_dir, "Backups");
}
Result<std::string> locks_dir(const std::string& data_dir) {
  return sub_dir(data_dir, "Locks");
}

}  // namespace tw::safety

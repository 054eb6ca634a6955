/*
 * Works out the path a save dialog opens at and the folder to remember once the writer has chosen.
 * Paths are split and joined as plain text at the last slash, and the disk is consulted only
 * through the is_directory callback.
 */
#include "shell/dialog_folder.h"

namespace tw::shell {

namespace {
std::string folder_of(const std::string& path) {
  // "/a.txt" gives "/", while a bare "a.txt" gives an empty string, which sends save_dialog_start
  // on to its fallback folders.
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string join(const std::string& folder, const std::string& name) {
  if (name.empty()) return folder;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
}  // namespace

std::string save_dialog_start(const std::optional<std::string>& suggested, const std::string& last_folder,
                              const Paths& paths, const IsDirectory& is_directory) {
  const std::string path = suggested.value_or("");
  if (!path.empty() && is_directory(path)) return path;
  const std::string folder = folder_of(path);
  if (!folder.empty() && is_directory(folder)) return path;
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (const std::string* candidate : {&last_folder, &paths.documents, &paths.home})
    if (!candidate->empty() && is_directory(*candidate)) return join(*candidate, name);
  return join("/", name);
}

std::string chosen_folder(const std::string& chosen, bool is_folder) {
  return is_folder ? chosen : folder_of(chosen);
}

}  // namespace tw::shell

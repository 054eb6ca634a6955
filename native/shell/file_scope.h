#pragma once
// Which paths the page may read and write through the file plugin: the
// program's data folder, the writer's documents, downloads and desktop, and
// any path the writer chose in a dialog or handed over. Everything else is
// refused.
#include <mutex>
#include <string>
#include <vector>

namespace tw::shell {

class FileScope {
 public:
  // `store` is the file that remembers granted paths across runs (empty: none).
  FileScope(std::vector<std::string> roots, std::string store);

  // Empty when allowed, else the refusal text.
  std::string check(const std::string& path) const;
  // A file chosen or handed over: that file alone. A folder: everything beneath.
  void grant(const std::string& path, bool whole_folder);

  // Lexically normalised absolute path, symlinks of existing parts resolved;
  // empty for a relative or empty path.
  static std::string normalise(const std::string& path);

 private:
  void load();
  void save() const;
  static bool within(const std::string& path, const std::string& root);

  std::vector<std::string> roots_;
  std::string store_;
  mutable std::mutex mutex_;
  // Granted paths in the order they were granted, oldest first.
  std::vector<std::string> files_;
  std::vector<std::string> folders_;
};

}  // namespace tw::shell

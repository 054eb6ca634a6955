/*
 * Decides whether a path may be used by comparing its normalised form with fixed roots and with
 * paths granted earlier. The constructor normalises the roots and loads the stored grants; each
 * later grant updates the lists under the mutex and rewrites the store. Grants and checks share
 * normalise(), so symlinks and ".." are resolved before paths are compared.
 */
#include "shell/file_scope.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace tw::shell {

namespace {
constexpr std::size_t kRememberedLimit = 500;
}

FileScope::FileScope(std::vector<std::string> roots, std::string store) : store_(std::move(store)) {
  for (auto& r : roots) {
    std::string n = normalise(r);
    if (!n.empty()) roots_.push_back(n);
  }
  load();
}

std::string FileScope::normalise(const std::string& path) {
  if (path.empty() || path.front() != '/') return {};
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(path), ec);
  if (ec) p = fs::path(path).lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool FileScope::within(const std::string& path, const std::string& root) {
  if (root == "/") return true;
  // The slash test stops a sibling from matching by its prefix: with root "/a/doc", "/a/doc/x" is
  // inside but "/a/docs" is not.
  return path == root ||
         (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

std::string FileScope::check(const std::string& path) const {
  const std::string n = normalise(path);
  if (n.empty()) return "forbidden path: " + path + " (an absolute path is required)";
  // The roots are filled in the constructor and do not change afterwards, so they are read without
  // the lock.
  for (const auto& r : roots_)
    if (within(n, r)) return {};
  std::lock_guard lock(mutex_);
  for (const auto& f : files_)
    if (f == n) return {};
  for (const auto& f : folders_)
    if (within(n, f)) return {};
  return "forbidden path: " + path + " is outside the folders Talewright may use";
}

void FileScope::grant(const std::string& path, bool whole_folder) {
  const std::string n = normalise(path);
  // A grant of "/" is dropped, because within() would then accept every absolute path.
  if (n.empty() || n == "/") return;
  {
    std::lock_guard lock(mutex_);
    auto& list = whole_folder ? folders_ : files_;
    std::erase(list, n);
    list.push_back(n);  // newest last
    // Forget the oldest grants first; the one just made always stays.
    while (files_.size() + folders_.size() > kRememberedLimit) {
      // Files are dropped before folders. The thresholds of 1 spare the entry just added: after a
      // file grant, files_ shrinks to that one entry before folders_ loses any.
      if (files_.size() > (whole_folder ? 0u : 1u))
        files_.erase(files_.begin());
      else if (folders_.size() > (whole_folder ? 1u : 0u))
        folders_.erase(folders_.begin());
      else
        break;
    }
  }
  // The lock must be released by now, since save() takes it again and std::mutex is not recursive.
  save();
}

void FileScope::load() {
  if (store_.empty()) return;
  std::ifstream in(store_);
  if (!in) return;
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    auto read = [&](const char* key, std::vector<std::string>& into) {
      for (const auto& f : j.value(key, nlohmann::json::array())) {
        if (!f.is_string()) continue;
        std::string n = normalise(f.get<std::string>());
        if (!n.empty() && std::find(into.begin(), into.end(), n) == into.end()) into.push_back(n);
      }
    };
    read("files", files_);
    read("folders", folders_);
  } catch (...) {
    // A damaged store only forgets earlier grants; the writer can choose again.
  }
}

void FileScope::save() const {
  if (store_.empty()) return;
  nlohmann::json j;
  {
    std::lock_guard lock(mutex_);
    j["files"] = files_;
    j["folders"] = folders_;
  }
  std::error_code ec;
  fs::create_directories(fs::path(store_).parent_path(), ec);
  const std::string tmp = store_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    if (!out) return;
    out << j.dump();
  }
  fs::rename(tmp, store_, ec);
}

}  // namespace tw::shell

/*
 * Works out the data, config and user folders from environment variables and the user-dirs.dirs
 * file. The process environment is copied into a map, and everything after that reads only the map
 * and that file. Order matters: home is settled first, the XDG bases fall back on it, and the
 * remaining folders build on those. No folder is created or checked for existence here.
 */
#include "shell/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tw::shell {

namespace {
std::string get(const std::map<std::string, std::string>& env, const std::string& key) {
  auto it = env.find(key);
  return it == env.end() ? std::string() : it->second;
}
// A file that cannot be opened gives an empty text, so each lookup in it falls back to the default
// folder.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

std::string user_dir_from_file(const std::string& text, const std::string& name, const std::string& home) {
  std::istringstream lines(text);
  std::string line;
  const std::string key = "XDG_" + name + "_DIR=";
  while (std::getline(lines, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // With home /home/w, $HOME/Docs loses its first five characters and becomes /home/w/Docs.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The first line with the key decides: a relative or empty value ends the search, even if a
    // later line would do.
    if (value.empty() || value.front() != '/') return {};
    return value;
  }
  return {};
}

Paths resolve_paths(const std::map<std::string, std::string>& env) {
  Paths p;
  p.home = get(env, "HOME");
  if (p.home.empty()) p.home = "/";
  std::string data_home = get(env, "XDG_DATA_HOME");
  if (data_home.empty() || data_home.front() != '/') data_home = p.home + "/.local/share";
  std::string config_home = get(env, "XDG_CONFIG_HOME");
  if (config_home.empty() || config_home.front() != '/') config_home = p.home + "/.config";
  p.data_dir = get(env, "TALEWRIGHT_DATA_DIR");
  if (p.data_dir.empty()) p.data_dir = data_home + "/talewright";
  p.config_dir = get(env, "TALEWRIGHT_CONFIG_DIR");
  if (p.config_dir.empty()) p.config_dir = config_home + "/talewright";

  // Read from the XDG base, not from p.config_dir, so TALEWRIGHT_CONFIG_DIR does not move this
  // lookup.
  const std::string dirs = read_file(config_home + "/user-dirs.dirs");
  auto pick = [&](const char* name, const char* fallback) {
    std::string d = user_dir_from_file(dirs, name, p.home);
    return d.empty() ? p.home + "/" + fallback : d;
  };
  p.documents = pick("DOCUMENTS", "Documents");
  p.downloads = pick("DOWNLOAD", "Downloads");
  p.desktop = pick("DESKTOP", "Desktop");
  return p;
}

Paths resolve_paths_from_environment() {
  std::map<std::string, std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string kv(*e);
    auto eq = kv.find('=');
    if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  return resolve_paths(env);
}

}  // namespace tw::shell

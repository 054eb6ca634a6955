#pragma once
// Where the program keeps its files on Linux, following the XDG base directories.
#include <map>
#include <string>

namespace tw::shell {

struct Paths {
  std::string data_dir;    // $TALEWRIGHT_DATA_DIR, else $XDG_DATA_HOME/talewright
  std::string config_dir;  // $TALEWRIGHT_CONFIG_DIR, else $XDG_CONFIG_HOME/talewright
  std::string home;
  std::string documents;
  std::string downloads;
  std::string desktop;
};

// Resolves from an environment map (tests pass their own).
Paths resolve_paths(const std::map<std::string, std::string>& env);
Paths resolve_paths_from_environment();

// Reads XDG_<NAME>_DIR from the text of a user-dirs.dirs file; empty when absent.
std::string user_dir_from_file(const std::string& text, const std::string& name, const std::string& home);

}  // namespace tw::shell

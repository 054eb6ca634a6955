#pragma once
// A fresh directory per test, removed afterwards.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "safety/file_ops.h"
#include "tests/support/temp_dir.h"

namespace tw::safety::testing {

using tw::testing::TempDir;

inline std::string slurp(const std::string& path) {
  return read_file(path).value_or("<missing>");
}

// The entries of a directory, sorted; none when it cannot be listed.
inline std::vector<std::string> names_in(const std::string& dir) {
  auto names = list_dir(dir).value_or(std::vector<std::string>{});
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tw::safety::testing

#pragma once
// A fresh directory per test, removed afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "safety/file_ops.h"
#include "tests/support/temp_dir.h"

namespace tw::safety::testing {

using tw::testing::TempDir;

inline std::string slurp(const std::string& path) {
  return read_file(path).value_or("<missing>");
}

}  // namespace tw::safety::testing

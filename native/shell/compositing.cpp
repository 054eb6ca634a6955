/*
 * Decides whether to use compositing: an exact "on" or "off" wins, otherwise an entry starting
 * with "renderD" is needed.
 */
#include "shell/compositing.h"

#include <cstring>
#include <filesystem>

namespace tw::shell {

bool use_compositing(const char* override_value, const std::string& dri_dir) {
  if (override_value && std::strcmp(override_value, "on") == 0) return true;
  if (override_value && std::strcmp(override_value, "off") == 0) return false;
  std::error_code ec;
  // Errors land in ec, so an unreadable directory means false.
  for (std::filesystem::directory_iterator it(dri_dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

}  // namespace tw::shell

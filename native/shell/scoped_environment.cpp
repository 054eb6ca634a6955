#include "shell/scoped_environment.h"

#include <cstdlib>

namespace tw::shell {

ScopedEnvironment::ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, value] : values) {
    const char* before = std::getenv(name.c_str());
    earlier_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
}

void ScopedEnvironment::restore() {
  // Backwards, so a name given twice ends with its first earlier value.
  for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it) {
    if (it->second)
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      ::unsetenv(it->first.c_str());
  }
  earlier_.clear();
}

std::vector<std::pair<std::string, std::string>> no_gl_in_ui_process() {
  // A vendor list naming no vendor file: the GL dispatcher finds no EGL driver to load.
  return {{"GDK_GL", "disable"}, {"__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/no-egl-vendor.json"}};
}

}  // namespace tw::shell

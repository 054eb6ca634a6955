#pragma once
// Environment values that hold only for a while: set when made, and the values that
// were there before (or their absence) put back by `restore`, so the processes started
// afterwards see the environment as it was.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tw::shell {

class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& values);
  ~ScopedEnvironment() { restore(); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  /** Puts the earlier values back; later calls do nothing. */
  void restore();

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> earlier_;
};

// Where the views paint without compositing, the shell's own process needs no GL: these
// keep GTK from probing GLX visuals and the engine's display from loading an EGL driver
// (on a machine without a GPU, the software rasteriser and its compiler, some 30 MiB).
// They must be restored before the engine starts its web process, which paints with EGL.
std::vector<std::pair<std::string, std::string>> no_gl_in_ui_process();

}  // namespace tw::shell

#pragma once
// The guard every project-file command passes its path through, and the
// folders of the application's local data directory that this side owns.
#include <string>
#include <string_view>

#include "safety/result.h"

namespace tw::safety {

inline constexpr char kRefusedText[] = "refused: this command only handles .tlwp project files";

// The path unchanged, or the refusal text.
Result<std::string> require_tlwp(const std::string& path);

// The project file's name without its last extension ("project" when there is none).
std::string project_stem(std::string_view path);

Result<std::string> app_dir(const std::string& data_dir);
Result<std::string> backups_dir(const std::string& data_dir);  // created if missing
Result<std::string> locks_dir(const std::string& data_dir);    // created if missing

}  // namespace tw::safety

#pragma once
// Writing a project file so that a crash, a full disk or a power cut leaves
// either the whole old file or the whole new one.
#include <string>
#include <string_view>

namespace tw::safety {

// Empty on success, else the refusal or the operating system's error text.
std::string save_file_atomic(const std::string& path, std::string_view content);

}  // namespace tw::safety

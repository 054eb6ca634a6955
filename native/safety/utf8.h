#pragma once
// UTF-8 checks for names and paths that come from the file system, where any
// bytes may appear, before they go into JSON (which must be valid UTF-8).
#include <string>
#include <string_view>
#include <vector>

namespace tw::safety {

bool is_valid_utf8(std::string_view bytes);
// Each ill-formed subsequence becomes one U+FFFD.
std::string utf8_lossy(std::string_view bytes);
std::vector<char32_t> utf8_code_points(std::string_view text);  // input made lossy first
std::string utf8_encode(const std::vector<char32_t>& code_points);

}  // namespace tw::safety

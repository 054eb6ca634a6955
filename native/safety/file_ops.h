#pragma once
// File-system steps shared by saves, backups and locks. Errors are the
// operating system's text with its error number, as the page logs them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::safety {

// "No space left on device (os error 28)"
std::string os_error_text(int err);

// The directory that holds `path` ("." for a bare name).
std::string parent_dir(const std::string& path);

// Text after the last full stop of the last path component; none when the
// component has no full stop or only begins with one.
std::optional<std::string> extension_of(std::string_view path);

enum class Durability { Flushed, Plain };

// Writes `content` to a temporary file of its own beside `target` (named
// target + "." + random + temp_suffix), then renames it over `target`. With
// Flushed, the file is flushed before the rename and the directory after it.
// On failure the temporary file is removed and `target` is untouched.
std::string replace_file(const std::string& target, std::string_view content, Durability durability,
                         std::string_view temp_suffix);

// Removes the temporary files replace_file left beside `target` with this suffix when a write
// was killed: only names of exactly that form, only files no running write holds locked.
void remove_stale_temps(const std::string& target, std::string_view temp_suffix);

// Plain create-or-truncate write.
std::string write_file(const std::string& path, std::string_view content);

std::optional<std::string> read_file(const std::string& path);

// Names in directory order, without "." and ".."; nullopt when it cannot be listed.
std::optional<std::vector<std::string>> list_dir(const std::string& dir);

// Size of the file (following links); 0 when it cannot be read.
std::uint64_t file_size_or_zero(const std::string& path);

// Creates `dir` with all missing parents (0777 before the creation mask).
std::string ensure_dir(const std::string& dir);

}  // namespace tw::safety

#pragma once
// Timestamped copies of project files in the flat Backups folder. Everything
// about a copy is in its name: <stem>--<ms>[--<tag>[--<label>]].tlwp
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "safety/result.h"

namespace tw::safety {

struct BackupEntry {
  std::string path;
  std::uint64_t ts_ms = 0;
  std::optional<std::string> tag;
  std::optional<std::string> label;
  std::uint64_t bytes = 0;
};

struct ProjectBackups {
  std::string stem;
  std::uint32_t count = 0;
  std::uint64_t bytes = 0;
  std::uint64_t newest_ts_ms = 0;
};

struct RotateRequest {
  std::string source;
  std::uint32_t keep = 0;
  std::optional<std::string> tag;
  std::optional<std::string> label;
  std::optional<std::uint64_t> min_gap_ms;
  std::optional<std::string> content;  // written instead of copying the source
};

// A tag or label made safe for a file name: no "--", at most 40 characters.
std::string safe_segment(std::string_view text);

// Copies of `stem` in `dir`, newest first.
std::vector<BackupEntry> read_backups(const std::string& dir, const std::string& stem);

// True when a copy was written, false when skipped.
Result<bool> rotate_backup(const std::string& data_dir, const RotateRequest& request, std::uint64_t now_ms);
std::vector<BackupEntry> list_backups(const std::string& data_dir, const std::string& stem);
std::vector<ProjectBackups> backups_summary(const std::string& data_dir);
Result<std::uint32_t> delete_project_backups(const std::string& data_dir, const std::string& stem);

std::uint64_t wall_clock_ms();

nlohmann::json to_json(const BackupEntry& entry);
nlohmann::json to_json(const ProjectBackups& project);

}  // namespace tw::safety

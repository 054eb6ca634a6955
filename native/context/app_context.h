#pragma once
// The program's fixed configuration: identity, the main window, the content
// security policy, per-window grants and the served assets.
#include <string>
#include <vector>

#include "context/asset_table.h"
#include "shell/application.h"

namespace tw::context {

inline constexpr const char kProductName[] = "Talewright";
inline constexpr const char kVersion[] = "1.10.10";

struct PolicyHosts {
  std::vector<std::string> photo_origins;  // https origins of the placeholder-photo service
  std::string service_origin;              // the maker's service; empty when none is configured
};

// One policy for every page; `script_hashes` are the serving page's inline-script sources.
std::string content_security_policy(const std::vector<std::string>& script_hashes, const PolicyHosts& hosts);

// Whether a window may call a plugin operation, written "<plugin>:<operation>".
bool is_granted(const std::string& window_label, const std::string& operation);

// Parses "MAJOR.MINOR.PATCH"; false for anything else.
bool parse_semver(const std::string& text, int& major, int& minor, int& patch);

PolicyHosts policy_hosts_from_settings();

// The answer for one request path of the main origin: the page's bytes, its
// type and, for HTML, the policy header with that page's hashes.
std::optional<shell::AssetResponse> serve_asset(const AssetTable& table, const std::string& raw_path,
                                                const PolicyHosts& hosts);

// Everything the shell needs; stops the program if the version does not parse.
shell::ShellConfig build_shell_config(const AssetTable& table, bool automation);

}  // namespace tw::context

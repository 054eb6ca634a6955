/*
 * Produces the configuration the shell runs on, including two callbacks it uses later: one serves
 * assets, the other decides whether a window may call an operation. The policy hosts are read from
 * the settings once and kept in the asset callback. For each HTML page served, the hashes of that
 * page and these hosts are joined into its policy header. Grants work by exact match, and whatever
 * is not listed is refused.
 */
#include "context/app_context.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include "build_settings.h"

namespace tw::context {

// Hashes and origins are appended as they are, so each must already be a complete source
// expression, quotes included where the policy syntax needs them. Scripts have no 'unsafe-inline',
// so an inline script runs only if its hash is in the list.
std::string content_security_policy(const std::vector<std::string>& script_hashes, const PolicyHosts& hosts) {
  std::string script_src = "'self'";
  for (const auto& h : script_hashes) script_src += " " + h;
  std::string img_src = "'self' data: blob:";
  for (const auto& o : hosts.photo_origins) img_src += " " + o;
  // The command channel is a script message handler, so no loopback HTTP form is needed.
  std::string connect_src = "'self' ipc:";
  if (!hosts.service_origin.empty()) connect_src += " " + hosts.service_origin;
  return "default-src 'self'; script-src " + script_src + "; style-src 'self' 'unsafe-inline'; img-src " + img_src +
         "; font-src 'self' data:; connect-src " + connect_src + "; object-src 'none'; base-uri 'self'";
}

namespace {
// Granted to both "main" and "guide". The set is built on the first call, and C++ makes that
// initialisation thread-safe.
const std::set<std::string>& shared_grants() {
  static const std::set<std::string> k = {
      "app:version",
      "app:name",
      "app:identifier",
      "path:resolve_directory",
      "path:join",
      "path:dirname",
      "path:basename",
      "path:extname",
      "event:emit",
      "event:listen",
      "event:unlisten",
      "window:set_theme",
      "window:start_dragging",
  };
  return k;
}
// Granted to "main" alone: dialogs, files, opening links, and making or closing windows.
const std::set<std::string>& main_grants() {
  static const std::set<std::string> k = {
      "dialog:open",
      "dialog:save",
      "dialog:message",
      "dialog:ask",
      "dialog:confirm",
      "fs:copy_file",
      "fs:exists",
      "fs:mkdir",
      "fs:read_dir",
      "fs:read_file",
      "fs:read_text_file",
      "fs:remove",
      "fs:rename",
      "fs:stat",
      "fs:write_file",
      "fs:write_text_file",
      "opener:open_url",
      "opener:reveal_item_in_dir",
      "deep-link:get_current",
      "webview:create_webview_window",
      "webview:print",
      "window:close",
      "window:destroy",
      "window:set_focus",
      "window:show",
      "window:unminimize",
      "window:intercept_close",
  };
  return k;
}
const std::set<std::string>& guide_grants() {
  static const std::set<std::string> k = {"window:set_always_on_top"};
  return k;
}
}  // namespace

bool is_granted(const std::string& label, const std::string& operation) {
  // The label is tested before the shared set, so another window gets nothing: "dashboard" is
  // refused even "app:version".
  if (label != "main" && label != "guide") return false;
  if (shared_grants().count(operation)) return true;
  if (label == "main") return main_grants().count(operation) != 0;
  return guide_grants().count(operation) != 0;
}

// The outputs are written only on success. "1.10.10" gives 1, 10 and 10.
bool parse_semver(const std::string& text, int& major, int& minor, int& patch) {
  int parts[3] = {0, 0, 0};
  int index = 0;
  bool digit_seen = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // Tested before the multiplication: a part of at most 100000 grows to at most 1000009, which
      // fits an int.
      if (parts[index] > 100000) return false;
      parts[index] = parts[index] * 10 + (c - '0');
      digit_seen = true;
    } else if (c == '.' && digit_seen && index < 2) {
      // A dot needs a digit before it, which refuses ".1.2" and "1..2", and the index limit
      // refuses a fourth part.
      ++index;
      digit_seen = false;
    } else {
      return false;
    }
  }
  // Catches text that ends too early: "1.2" leaves index at 1, and "1.2." leaves no digit after
  // the last dot.
  if (index != 2 || !digit_seen) return false;
  major = parts[0], minor = parts[1], patch = parts[2];
  return true;
}

PolicyHosts policy_hosts_from_settings() {
  PolicyHosts hosts;
  // The setting is a list separated by white space; an empty one adds no origins.
  std::istringstream in(settings::kPhotoHosts);
  for (std::string origin; in >> origin;) hosts.photo_origins.push_back(origin);
  hosts.service_origin = settings::kServiceBase;
  while (!hosts.service_origin.empty() && hosts.service_origin.back() == '/') hosts.service_origin.pop_back();
  return hosts;
}

std::optional<shell::AssetResponse> serve_asset(const AssetTable& table, const std::string& raw_path,
                                                const PolicyHosts& hosts) {
  const Resolved resolved = resolve_asset(table, raw_path);
  // Happens only when the fallback page is missing from the table as well.
  if (!resolved.record) return std::nullopt;
  auto body = decompress_asset(table, *resolved.record);
  if (!body) return std::nullopt;
  shell::AssetResponse response;
  // Taken from the record found, not from the request: "/guide" may be served from "/guide.html"
  // and must then be sent as HTML.
  response.mime = mime_type_for(resolved.record->path);
  response.body = std::move(*body);
  // A negative index means the record has no hash list. An HTML page without one still gets a
  // policy, and its inline scripts are then blocked.
  if (resolved.record->hash_list >= 0) {
    const HashList& list = table.hash_lists[resolved.record->hash_list];
    std::vector<std::string> hashes(list.items, list.items + list.count);
    response.headers.emplace_back("Content-Security-Policy", content_security_policy(hashes, hosts));
  } else if (response.mime.rfind("text/html", 0) == 0) {
    response.headers.emplace_back("Content-Security-Policy", content_security_policy({}, hosts));
  }
  return response;
}

shell::ShellConfig build_shell_config(const AssetTable& table, bool automation) {
  int major = 0, minor = 0, patch = 0;
  // std::exit ends the whole process, even from the context thread; it is not an exception, so the
  // catch in build_context does not see it.
  if (!parse_semver(kVersion, major, minor, patch)) {
    std::fprintf(stderr, "invalid version %s\n", kVersion);
    std::exit(1);
  }
  shell::ShellConfig config;
  config.product_name = kProductName;
  config.version = kVersion;
  config.identifier = settings::kIdentifier;
  config.automation = automation;
  config.devtools = settings::kDevelopment;
  if (settings::kDevelopment) config.dev_url = "http://localhost:3000";
  shell::WindowConfig main;
  main.label = "main";
  main.url = "talewright://localhost/index.html";
  main.title = kProductName;
  main.width = 1280;
  main.height = 800;
  main.min_width = 1300;
  main.min_height = 600;
  config.windows.push_back(main);
  const PolicyHosts hosts = policy_hosts_from_settings();
  // Table and hosts are captured by value because the callback outlives this call, while `table`
  // is only a reference and `hosts` a local.
  config.assets = [table, hosts](const std::string& path) { return serve_asset(table, path, hosts); };
  config.granted = is_granted;
  return config;
}

}  // namespace tw::context

// Opener, external links, deep links, window state, paths and application info.
#include <spdlog/spdlog.h>

#include "app/plugin_args.h"
#include "app/plugins.h"
#include "shell/navigation.h"

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

std::string file_url(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits come first: 0x20 gives '2', then '0'.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace {
// Compares the last five bytes without regard to case, so "/x/Plan.TLWP" passes. The size test
// keeps substr from starting before the text.
bool is_project_path(const std::string& path) {
  if (path.size() < 5) return false;
  std::string ext = path.substr(path.size() - 5);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".tlwp";
}

// rfind with position 0 matches only at the start, so a prefix further inside the address does not
// count.
bool external_url_allowed(const std::string& url) {
  for (const char* prefix : {"http://", "https://", "mailto:", "tel:"})
    if (url.rfind(prefix, 0) == 0) return true;
  return false;
}
}  // namespace

// An operation not handled here gives nullopt, which keeps "not mine" apart from a failure. The
// scope is shared with whoever else holds the pointer, so paths granted elsewhere can be revealed
// here.
shell::Plugin opener_plugin(std::shared_ptr<shell::FileScope> scope) {
  shell::Plugin p;
  p.name = "opener";
  p.invoke = [scope](shell::Application& app, const std::string& op,
                     const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    if (op == "open_url") {
      auto url = text_arg(call.args, "url");
      if (!url) return missing("open_url", "url");
      if (!external_url_allowed(*url))
        return CommandOutcome::failure("opener: only web, mail and phone links are opened");
      std::string error;
      if (!app.backend().open_external(*url, error)) return CommandOutcome::failure(error);
      return CommandOutcome::success();
    }
    if (op == "reveal_item_in_dir") {
      auto path = text_arg(call.args, "path");
      if (!path) return missing("reveal_item_in_dir", "path");
      // An empty text from check means the path is within the scope; otherwise the text is the
      // refusal passed to the page.
      if (auto refusal = scope->check(*path); !refusal.empty()) return CommandOutcome::failure(refusal);
      std::string error;
      if (!app.backend().reveal_in_folder(*path, error)) return CommandOutcome::failure(error);
      return CommandOutcome::success();
    }
    return std::nullopt;
  };
  return p;
}

// True lets the web view load the address and false stops it. An external link is therefore opened
// outside and also stopped here.
shell::Plugin external_links_plugin() {
  shell::Plugin p;
  p.name = "external-links";
  p.on_navigation = [](shell::Application& app, const std::string&, const std::string& url) {
    const std::string origin = app.config().scheme + "://" + app.config().host;
    switch (shell::decide_navigation(url, origin, app.config().dev_url)) {
      case shell::NavigationDecision::Allow:
        return true;
      case shell::NavigationDecision::OpenExternally: {
        std::string error;
        // A link the system fails to open is only worth a warning.
        if (!app.backend().open_external(url, error)) spdlog::warn("could not open {}: {}", url, error);
        return false;
      }
      case shell::NavigationDecision::Cancel:
        return false;
    }
    return false;
  };
  return p;
}

// The handler stores the addresses for get_current and also sends them as an event, so a page that
// was not yet listening can still ask for them. Both sides use the same DeepLinks and take its
// mutex.
shell::Plugin deep_link_plugin(std::shared_ptr<DeepLinks> links, std::shared_ptr<shell::FileScope> scope) {
  shell::Plugin p;
  p.name = "deep-link";
  p.setup = [links, scope](shell::Application& app) {
    app.set_open_files_handler([&app, links, scope](const std::vector<std::string>& paths) {
      Json urls = Json::array();
      {
        // The lock ends with this block, before emit and focus, so neither runs while the mutex is
        // held.
        std::lock_guard lock(links->mutex);
        // Only the latest hand-over is waiting for the page.
        links->urls.clear();
        // Every path is passed on to the page, but only those with the project ending gain file
        // access.
        for (const auto& path : paths) {
          // A project file the writer handed over may be read and saved again; nothing else
          // joins the file scope this way.
          if (is_project_path(path)) scope->grant(path, false);
          links->urls.push_back(file_url(path));
          urls.push_back(links->urls.back());
        }
      }
      app.emit("main", "deep-link-open", urls);
      if (auto* w = app.window("main")) w->focus();
    });
  };
  p.invoke = [links](shell::Application&, const std::string& op,
                     const shell::CommandCall&) -> std::optional<CommandOutcome> {
    if (op != "get_current") return std::nullopt;
    // Handed to the page once, so a later mount never reopens a file opened before.
    std::lock_guard lock(links->mutex);
    // Nothing waiting is answered with null, not with an empty array.
    if (links->urls.empty()) return CommandOutcome::success(nullptr);
    // The copy has to be made before the list is cleared.
    Json urls(links->urls);
    links->urls.clear();
    return CommandOutcome::success(urls);
  };
  return p;
}

shell::Plugin window_state_plugin() {
  // The platform keeps each window's geometry in ".window-state.json" itself.
  shell::Plugin p;
  p.name = "window-state";
  return p;
}

shell::Plugin path_plugin() {
  shell::Plugin p;
  p.name = "path";
  p.invoke = [](shell::Application& app, const std::string& op,
                const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    if (op != "resolve_directory") return std::nullopt;
    auto dir = text_arg(call.args, "directory");
    if (!dir) return missing("resolve_directory", "directory");
    const auto& paths = app.paths();
    // Both names lead to the same data folder. Names are matched exactly, including case.
    if (*dir == "AppLocalData" || *dir == "AppData") return CommandOutcome::success(paths.data_dir);
    if (*dir == "AppConfig") return CommandOutcome::success(paths.config_dir);
    if (*dir == "Document") return CommandOutcome::success(paths.documents);
    if (*dir == "Download") return CommandOutcome::success(paths.downloads);
    if (*dir == "Desktop") return CommandOutcome::success(paths.desktop);
    if (*dir == "Home") return CommandOutcome::success(paths.home);
    // A known operation with an unknown name is a failure; nullopt is kept for unknown operations.
    return CommandOutcome::failure("unknown directory " + *dir);
  };
  return p;
}

shell::Plugin app_info_plugin() {
  shell::Plugin p;
  p.name = "app";
  p.invoke = [](shell::Application& app, const std::string& op,
                const shell::CommandCall&) -> std::optional<CommandOutcome> {
    if (op == "version") return CommandOutcome::success(app.config().version);
    if (op == "name") return CommandOutcome::success(app.config().product_name);
    if (op == "identifier") return CommandOutcome::success(app.config().identifier);
    return std::nullopt;
  };
  return p;
}

}  // namespace tw::app

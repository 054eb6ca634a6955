#pragma once
// The shell plugins, added at start-up in this order: opener, external links,
// deep link, window state, dialog, file system; then the shell's own path,
// window, web-view and application operations.
#include <memory>
#include <vector>

#include "shell/application.h"
#include "shell/file_scope.h"

namespace tw::app {

struct DeepLinks {
  std::mutex mutex;
  std::vector<std::string> urls;  // file:// URLs handed over since start
};

shell::Plugin opener_plugin(std::shared_ptr<shell::FileScope> scope);
shell::Plugin external_links_plugin();
shell::Plugin deep_link_plugin(std::shared_ptr<DeepLinks> links, std::shared_ptr<shell::FileScope> scope);
shell::Plugin window_state_plugin();
shell::Plugin dialog_plugin(std::shared_ptr<shell::FileScope> scope);
shell::Plugin fs_plugin(std::shared_ptr<shell::FileScope> scope);
shell::Plugin path_plugin();
shell::Plugin window_plugin();
shell::Plugin webview_plugin();
shell::Plugin app_info_plugin();

// "file:///a%20b.tlwp" for "/a b.tlwp".
std::string file_url(const std::string& path);

}  // namespace tw::app

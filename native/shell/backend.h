#pragma once
// What a platform supplies to the shell. The only implementation today is GTK
// (shell/gtk/); tests use a fake. Nothing outside shell/<platform>/ includes a
// platform header.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/dialogs.h"
#include "shell/menu.h"
#include "shell/window.h"

namespace tw::shell {

class Application;

class Backend {
 public:
  virtual ~Backend() = default;
  // Creates the configured windows, calls `ready` once (the setup hook), then
  // runs the event loop until the program quits. Returns the exit status, or
  // a non-empty error in `error`.
  virtual int run(Application& app, const std::function<std::string()>& ready, std::string& error) = 0;
  virtual void quit() = 0;

  virtual Window* create_window(const WindowConfig& config, std::string& error) = 0;
  virtual Window* window(const std::string& label) = 0;
  virtual std::vector<std::string> window_labels() const = 0;

  // Builds and installs the whole menu bar; returns every created item keyed by id.
  virtual std::map<std::string, MenuItemRef> install_menu_bar(const std::vector<MenuItemSpec>& menus,
                                                              MenuActivated on_activate, std::string& error) = 0;

  virtual Dialogs& dialogs() = 0;
  // Hands a URL or file path to the system (default browser, mail program, viewer).
  virtual bool open_external(const std::string& url_or_path, std::string& error) = 0;
  virtual bool reveal_in_folder(const std::string& path, std::string& error) = 0;
};

std::unique_ptr<Backend> make_platform_backend(int argc, char** argv);

}  // namespace tw::shell

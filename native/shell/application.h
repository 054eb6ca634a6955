#pragma once
// The application: managed state, the command handler, plugins, the setup hook
// and the platform backend that runs the event loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/backend.h"
#include "shell/command.h"
#include "shell/paths.h"
#include "shell/state_registry.h"

namespace tw::shell {

struct AssetResponse {
  std::string mime;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// Answers a request path under the application's own origin.
using AssetServer = std::function<std::optional<AssetResponse>(const std::string& path)>;

// Whether a window label may call a plugin operation ("fs:write_text_file").
using GrantCheck = std::function<bool(const std::string& window_label, const std::string& operation)>;

struct ShellConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string scheme = "talewright";
  std::string host = "localhost";
  std::vector<WindowConfig> windows;
  AssetServer assets;
  GrantCheck granted;
  bool devtools = false;
  std::string dev_url;  // development builds only; empty otherwise
  bool automation = false;
};

class Application;

struct Plugin {
  std::string name;
  // Called before each navigation of any web view; false cancels it.
  std::function<bool(Application&, const std::string& window_label, const std::string& url)> on_navigation;
  // Operations the page calls as "plugin:<name>|<operation>".
  std::function<std::optional<CommandOutcome>(Application&, const std::string& operation, const CommandCall&)> invoke;
  // Runs once, before the setup hook.
  std::function<void(Application&)> setup;
};

using SetupHook = std::function<std::string(Application&)>;  // empty text: success

class Application {
 public:
  Application(ShellConfig config, std::unique_ptr<Backend> backend, StateRegistry states, CommandHandler handler,
              std::vector<Plugin> plugins, SetupHook setup, Paths paths);

  template <class T>
  T& state() {
    return states_.get<T>();
  }

  const ShellConfig& config() const { return config_; }
  const Paths& paths() const { return paths_; }
  Backend& backend() { return *backend_; }
  Window* window(const std::string& label) { return backend_->window(label); }
  const Plugin* plugin(const std::string& name) const;

  // Dispatches a DOM event on the page of one window (or every window when the label is empty).
  void emit(const std::string& window_label, const std::string& event, const Json& detail = nullptr);

  // Routes one call from a page. nullopt: no such command.
  std::optional<CommandOutcome> handle(const CommandCall& call);

  // Asks every plugin's navigation hook, in order; any false cancels.
  bool allow_navigation(const std::string& window_label, const std::string& url);

  // The platform calls this once its windows exist; runs plugin setups and the setup hook.
  std::string on_ready();

  int run(std::string& error);

  // Files the system hands to the program (command line, a second launch).
  void set_open_files_handler(std::function<void(const std::vector<std::string>&)> handler) {
    open_files_ = std::move(handler);
  }
  void open_files(const std::vector<std::string>& paths) {
    if (open_files_) open_files_(paths);
  }

  // Asked before a window closes at the user's request; false keeps it open.
  void set_close_request_handler(std::function<bool(const std::string& label)> handler) {
    close_request_ = std::move(handler);
  }
  bool may_close(const std::string& label) { return close_request_ ? close_request_(label) : true; }

 private:
  std::function<void(const std::vector<std::string>&)> open_files_;
  std::function<bool(const std::string&)> close_request_;
  ShellConfig config_;
  std::unique_ptr<Backend> backend_;
  StateRegistry states_;
  CommandHandler handler_;
  std::vector<Plugin> plugins_;
  SetupHook setup_;
  Paths paths_;
};

class Builder {
 public:
  template <class T>
  Builder& manage(std::unique_ptr<T> value) {
    states_.manage<T>(std::move(value));
    return *this;
  }
  Builder& invoke_handler(CommandHandler handler);
  Builder& plugin(Plugin plugin);
  Builder& setup(SetupHook hook);
  // Builds the application over the platform backend.
  std::unique_ptr<Application> build(ShellConfig config, std::unique_ptr<Backend> backend, Paths paths);

 private:
  StateRegistry states_;
  CommandHandler handler_;
  std::vector<Plugin> plugins_;
  SetupHook setup_;
};

// Script that dispatches `event` with `detail` on the page's window.
std::string event_script(const std::string& event, const Json& detail);

}  // namespace tw::shell

/*
 * Routes calls from pages to a plugin or to the command handler, sends events to pages as script,
 * and runs the start-up hooks. Builder collects the parts and hands them to an Application, whose
 * run passes control to the backend; the backend calls back into on_ready through the function it
 * is given.
 */
#include "shell/application.h"

namespace tw::shell {

Application::Application(ShellConfig config, std::unique_ptr<Backend> backend, StateRegistry states,
                         CommandHandler handler, std::vector<Plugin> plugins, SetupHook setup, Paths paths)
    : config_(std::move(config)),
      backend_(std::move(backend)),
      states_(std::move(states)),
      handler_(std::move(handler)),
      plugins_(std::move(plugins)),
      setup_(std::move(setup)),
      paths_(std::move(paths)) {}

// The pointer refers into plugins_, which no method changes after construction. If two plugins
// share a name, the first one wins.
const Plugin* Application::plugin(const std::string& name) const {
  for (const auto& p : plugins_)
    if (p.name == name) return &p;
  return nullptr;
}

std::string event_script(const std::string& event, const Json& detail) {
  // JSON text is valid script, so names and details cannot break out of the call.
  const std::string name = Json(event).dump();
  if (detail.is_null()) return "window.dispatchEvent(new CustomEvent(" + name + "))";
  return "window.dispatchEvent(new CustomEvent(" + name + ", { detail: " + detail.dump() + " }))";
}

// A label with no matching window is ignored without an error.
void Application::emit(const std::string& window_label, const std::string& event, const Json& detail) {
  const std::string script = event_script(event, detail);
  if (!window_label.empty()) {
    if (auto* w = window(window_label)) w->eval(script);
    return;
  }
  for (const auto& label : backend_->window_labels())
    if (auto* w = window(label)) w->eval(script);
}

// "plugin:fs|write_text_file" splits into plugin "fs" and operation "write_text_file", and is
// checked as "fs:write_text_file". A missing bar or an unknown plugin counts as no such command.
std::optional<CommandOutcome> Application::handle(const CommandCall& call) {
  static const std::string prefix = "plugin:";
  if (call.name.rfind(prefix, 0) == 0) {
    const auto bar = call.name.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const std::string name = call.name.substr(prefix.size(), bar - prefix.size());
    const std::string op = call.name.substr(bar + 1);
    const Plugin* p = plugin(name);
    if (!p || !p->invoke) return std::nullopt;
    // With no grant check configured, every plugin operation is refused.
    if (!config_.granted || !config_.granted(call.window_label, name + ":" + op))
      return CommandOutcome::failure(name + "." + op + " not allowed on window \"" + call.window_label + "\"");
    return p->invoke(*this, op, call);
  }
  // Other names skip the grant check, so any limit by window is up to the handler.
  if (!handler_) return std::nullopt;
  return handler_(*this, call);
}

bool Application::allow_navigation(const std::string& window_label, const std::string& url) {
  // The first refusal ends the loop, so later plugins are not asked.
  for (const auto& p : plugins_)
    if (p.on_navigation && !p.on_navigation(*this, window_label, url)) return false;
  return true;
}

std::string Application::on_ready() {
  // Plugin setups return nothing; only the setup hook can report an error from here.
  for (const auto& p : plugins_)
    if (p.setup) p.setup(*this);
  return setup_ ? setup_(*this) : std::string();
}

int Application::run(std::string& error) {
  return backend_->run(
      *this, [this] { return on_ready(); }, error);
}

// A second call replaces the handler, whereas plugins add up in the order that their setup and
// navigation hooks later run.
Builder& Builder::invoke_handler(CommandHandler handler) {
  handler_ = std::move(handler);
  return *this;
}
Builder& Builder::plugin(Plugin plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}
Builder& Builder::setup(SetupHook hook) {
  setup_ = std::move(hook);
  return *this;
}

// Moves the collected parts out of the builder, so call it once per builder.
std::unique_ptr<Application> Builder::build(ShellConfig config, std::unique_ptr<Backend> backend, Paths paths) {
  return std::make_unique<Application>(std::move(config), std::move(backend), std::move(states_), std::move(handler_),
                                       std::move(plugins_), std::move(setup_), std::move(paths));
}

}  // namespace tw::shell

// Window and web-view operations the page may ask for.
#include <cctype>

#include "app/plugin_args.h"
#include "app/plugins.h"

namespace tw::app {

using shell::CommandOutcome;
using shell::Json;

namespace {
// The close of the main window is held while the page wants to ask first.
struct CloseGuard {
  // Off until the page sends intercept_close, so a page that never loaded cannot keep the window
  // open.
  bool enabled = false;
};

// "#rgb" or "#rrggbb": what the page may give as a new window's first colour.
bool is_hex_colour(const std::string& s) {
  // The size test comes first, so an empty text is never indexed. "#fff" and "#0D1117" pass; forms
  // with an alpha part have other lengths and fail.
  if ((s.size() != 4 && s.size() != 7) || s[0] != '#') return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}
}  // namespace

// The operations and the close handler share one guard: intercept_close sets it, and the handler
// reads it at each close request.
shell::Plugin window_plugin() {
  auto guard = std::make_shared<CloseGuard>();
  shell::Plugin p;
  p.name = "window";
  p.invoke = [guard](shell::Application& app, const std::string& op,
                     const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    // Without a label the call acts on the window it came from.
    const std::string label = text_arg(call.args, "label").value_or(call.window_label);
    // A window may act on itself; only the main window may act on others.
    if (label != call.window_label && call.window_label != "main")
      return CommandOutcome::failure("window." + op + " on another window is not allowed");
    shell::Window* w = app.window(label);
    // The window is looked up before the operation, so an unknown operation on an absent window is
    // a failure, not nullopt.
    if (!w) return CommandOutcome::failure("no window labelled " + label);
    if (op == "close")
      w->close();
    else if (op == "destroy") {
      // Lowered before the window goes, so a close request raised by destroying it is not held.
      if (label == "main") guard->enabled = false;
      w->destroy();
    } else if (op == "set_focus")
      w->focus();
    else if (op == "show")
      w->show();
    else if (op == "unminimize")
      w->unminimize();
    else if (op == "start_dragging")
      w->start_dragging();
    else if (op == "set_always_on_top")
      w->set_always_on_top(bool_arg(call.args, "onTop"));
    else if (op == "set_theme") {
      auto theme = text_arg(call.args, "theme");
      // Three cases: "dark" gives true, another string gives false, and an absent theme gives no
      // choice at all.
      w->set_dark_theme(theme ? std::optional<bool>(*theme == "dark") : std::nullopt);
    } else if (op == "intercept_close") {
      // An absent or non-boolean value turns the guard off.
      guard->enabled = bool_arg(call.args, "enabled");
    } else {
      return std::nullopt;
    }
    return CommandOutcome::success();
  };
  // The platform asks before closing the main window.
  p.setup = [guard](shell::Application& app) {
    app.set_close_request_handler([&app, guard](const std::string& label) {
      // True lets the close go on. Otherwise the page is told and the window stays, and the page
      // can finish the close with destroy, which lowers the guard first.
      if (label != "main" || !guard->enabled) return true;
      app.emit("main", "close-requested");
      return false;
    });
  };
  return p;
}

shell::Plugin webview_plugin() {
  shell::Plugin p;
  p.name = "webview";
  p.invoke = [](shell::Application& app, const std::string& op,
                const shell::CommandCall& call) -> std::optional<CommandOutcome> {
    if (op == "print") {
      // Prints the calling window only; a label in the arguments is not read.
      if (auto* w = app.window(call.window_label)) w->print();
      return CommandOutcome::success();
    }
    if (op != "create_webview_window") return std::nullopt;
    auto label = text_arg(call.args, "label");
    auto url = text_arg(call.args, "url");
    if (!label || label->empty()) return missing("create_webview_window", "label");
    if (!url) return missing("create_webview_window", "url");
    // Extra windows show our own pages only.
    if (url->empty() || url->front() != '/' || url->rfind("//", 0) == 0)
      return CommandOutcome::failure("create_webview_window: the url must be a path of the program's own pages");
    // Labels are unique here: a second request for one brings the open window forward and ignores
    // the new url, title and size.
    if (auto* existing = app.window(*label)) {
      existing->show();
      existing->focus();
      return CommandOutcome::success();
    }
    shell::WindowConfig config;
    config.label = *label;
    config.url = app.config().scheme + "://" + app.config().host + *url;
    config.title = text_arg(call.args, "title").value_or(app.config().product_name);
    // Sizes that are absent or not numbers take these defaults; the minimum sizes default to 0.
    config.width = int_arg(call.args, "width").value_or(1000);
    config.height = int_arg(call.args, "height").value_or(720);
    config.min_width = int_arg(call.args, "minWidth").value_or(0);
    config.min_height = int_arg(call.args, "minHeight").value_or(0);
    config.always_on_top = bool_arg(call.args, "alwaysOnTop");
    // A colour that is absent or not a string leaves the config's own default, while a malformed
    // one fails before a window is made.
    if (auto colour = text_arg(call.args, "backgroundColor")) {
      if (!is_hex_colour(*colour))
        return CommandOutcome::failure("create_webview_window: backgroundColor must be a colour like #0D1117");
      config.background_color = *colour;
    }
    std::string error;
    if (!app.backend().create_window(config, error)) return CommandOutcome::failure(error);
    return CommandOutcome::success();
  };
  return p;
}

}  // namespace tw::app

/*
 * Implements the shell's back-end interfaces in memory, so tests can drive an application without
 * a display. Tests set canned answers and window sizes in public fields, run a command, then read
 * what was recorded: scripts, created windows, opened targets and installed menu items. The menu
 * callback is kept too, so a test can fire a menu choice itself. make_fake_app ties these together
 * and hands back the application with a plain pointer to its back end.
 */
#pragma once
// A headless stand-in for the platform, for tests of commands and plugins.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/application.h"
#include "shell/backend.h"

namespace tw::testing {

// Changes go to separate fields, so spec() still shows the item as it was first described.
class FakeMenuItem : public shell::MenuItem {
 public:
  // The other fields copy from spec_, not from the moved-from parameter, so spec_ must stay
  // declared before them.
  explicit FakeMenuItem(shell::MenuItemSpec spec) : spec_(std::move(spec)), enabled_(spec_.enabled), checked_(spec_.checked),
                                                    accelerator_(spec_.accelerator) {}
  const std::string& id() const override { return spec_.id; }
  void set_enabled(bool e) override { enabled_ = e; }
  bool is_enabled() const override { return enabled_; }
  void set_checked(bool c) override { checked_ = c; }
  bool is_checked() const override { return checked_; }
  // Any text is accepted and stored as it is, without parsing.
  bool set_accelerator(const std::optional<std::string>& a) override {
    accelerator_ = a;
    return true;
  }
  const std::optional<std::string>& accelerator() const { return accelerator_; }
  const shell::MenuItemSpec& spec() const { return spec_; }

 private:
  shell::MenuItemSpec spec_;
  bool enabled_;
  bool checked_;
  std::optional<std::string> accelerator_;
};

class FakeWindow : public shell::Window {
 public:
  explicit FakeWindow(std::string label) : label_(std::move(label)) {}
  const std::string& label() const override { return label_; }
  void eval(const std::string& script) override { scripts.push_back(script); }
  void set_min_size(unsigned w, unsigned h) override { min_width = w, min_height = h; }
  void set_size(unsigned w, unsigned h) override { width = w, height = h; }
  std::optional<shell::PhysicalSize> outer_size() const override {
    // Sizes are kept in logical pixels and scaled here: 1280 by 800 at a scale of 1.5 gives 1920
    // by 1200. The casts drop any fraction.
    return shell::PhysicalSize{static_cast<unsigned>(width * scale), static_cast<unsigned>(height * scale)};
  }
  std::optional<double> scale_factor() const override { return scale; }
  void set_title(const std::string&) override {}
  void show() override {}
  void focus() override { ++focused; }
  void unminimize() override {}
  void close() override { closed = true; }
  void set_always_on_top(bool) override {}
  void set_dark_theme(std::optional<bool>) override {}
  void start_dragging() override {}
  void print() override {}

  std::vector<std::string> scripts;
  unsigned min_width = 0, min_height = 0, width = 1280, height = 800;
  double scale = 1;
  int focused = 0;
  bool closed = false;

 private:
  std::string label_;
};

// Answers at once from the fields below, ignoring titles and options. Until a test sets them, open
// gives an empty list, save gives nothing and message gives true.
class FakeDialogs : public shell::Dialogs {
 public:
  std::vector<std::string> open(const std::string&, const shell::OpenDialogOptions&) override { return open_answer; }
  std::optional<std::string> save(const std::string&, const shell::SaveDialogOptions&) override { return save_answer; }
  bool message(const std::string&, const shell::MessageDialogOptions&) override { return message_answer; }
  std::vector<std::string> open_answer;
  std::optional<std::string> save_answer;
  bool message_answer = true;
};

class FakeBackend : public shell::Backend {
 public:
  FakeBackend() { windows["main"] = std::make_unique<FakeWindow>("main"); }
  // There is no event loop: the start-up callback runs once, and its returned text is the error.
  // An empty text gives exit code 0, any other gives 1.
  int run(shell::Application&, const std::function<std::string()>& ready, std::string& error) override {
    error = ready();
    return error.empty() ? 0 : 1;
  }
  void quit() override {}
  shell::Window* create_window(const shell::WindowConfig& c, std::string&) override {
    // A label used again replaces the earlier window, which leaves old pointers to it dangling.
    windows[c.label] = std::make_unique<FakeWindow>(c.label);
    // Only windows asked for through this call are listed, so the constructor's "main" is not
    // among them.
    created.push_back(c);
    return windows[c.label].get();
  }
  shell::Window* window(const std::string& label) override {
    auto it = windows.find(label);
    return it == windows.end() ? nullptr : it->second.get();
  }
  std::vector<std::string> window_labels() const override {
    std::vector<std::string> out;
    for (const auto& [l, w] : windows) out.push_back(l);
    return out;
  }
  std::map<std::string, shell::MenuItemRef> install_menu_bar(const std::vector<shell::MenuItemSpec>& menus,
                                                             shell::MenuActivated on_activate, std::string&) override {
    activate = std::move(on_activate);
    std::map<std::string, shell::MenuItemRef> items;
    add_items(menus, items);
    // Holds the same shared items that the caller receives, so a test sees the changes commands
    // make to them.
    installed = items;
    return items;
  }
  shell::Dialogs& dialogs() override { return fake_dialogs; }
  bool open_external(const std::string& url, std::string&) override {
    opened.push_back(url);
    return true;
  }
  bool reveal_in_folder(const std::string& path, std::string&) override {
    // Goes into the same list as opened URLs, in call order.
    opened.push_back(path);
    return true;
  }

  // Needs the "main" entry to be there: if a test erased it, the lookup would insert a null
  // pointer and dereference it.
  FakeWindow& main() { return static_cast<FakeWindow&>(*windows["main"]); }

  std::map<std::string, std::unique_ptr<FakeWindow>> windows;
  std::vector<shell::WindowConfig> created;
  std::map<std::string, shell::MenuItemRef> installed;
  shell::MenuActivated activate;
  FakeDialogs fake_dialogs;
  std::vector<std::string> opened;

 private:
  // Flattens the menu tree into one map by id. Submenus are entered first and then get an item of
  // their own if they have an id; separators and items without an id are left out. When an id
  // repeats, the item stored last wins.
  static void add_items(const std::vector<shell::MenuItemSpec>& specs, std::map<std::string, shell::MenuItemRef>& items) {
    for (const auto& s : specs) {
      if (s.kind == shell::MenuItemKind::Submenu) add_items(s.children, items);
      if (!s.id.empty() && s.kind != shell::MenuItemKind::Separator) items[s.id] = std::make_shared<FakeMenuItem>(s);
    }
  }
};

// An application over the fake back end; `backend` stays owned by the application.
struct FakeApp {
  std::unique_ptr<shell::Application> app;
  FakeBackend* backend = nullptr;
};

inline FakeApp make_fake_app(shell::Builder builder, shell::Paths paths = {}) {
  auto backend = std::make_unique<FakeBackend>();
  FakeApp out;
  // Taken before the back end is moved into the application, and valid only as long as that
  // application lives.
  out.backend = backend.get();
  shell::ShellConfig config;
  config.product_name = "Talewright";
  config.version = "1.10.10";
  // Grants every command to the window labelled "main" and none to other windows, so refusals can
  // be tested with any other label.
  config.granted = [](const std::string& label, const std::string&) { return label == "main"; };
  out.app = builder.build(std::move(config), std::move(backend), std::move(paths));
  return out;
}

}  // namespace tw::testing

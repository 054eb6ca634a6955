/*
 * Implements the shell's back-end interfaces in memory, with items that treat accelerators as the
 * Linux menu does. Installing a menu bar keeps the specs, the callback and the built items, so a
 * test can inspect them or fire a choice. Window calls and dialogs record what they were given,
 * and answers come from fields the test sets. No window exists until one is created, and running
 * the back end does not call the start-up callback.
 */
#pragma once
// An in-process stand-in for the platform: menu items that remember their
// state, a window that records evaluated scripts, a backend that builds items
// from specs and records opened URLs.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menu/linux_accelerator.h"
#include "shell/application.h"
#include "tests/support/temp_dir.h"

namespace tw::testing {

class FakeMenuItem : public shell::MenuItem {
 public:
  FakeMenuItem(const shell::MenuItemSpec& spec) : id_(spec.id), enabled_(spec.enabled), checked_(spec.checked) {
    // Goes through the setter so that the first accelerator is parsed as well. This counts as a
    // call, so accelerator_calls is already 1 on a new item.
    set_accelerator(spec.accelerator);
  }
  const std::string& id() const override { return id_; }
  void set_enabled(bool enabled) override { enabled_ = enabled; }
  bool is_enabled() const override { return enabled_; }
  void set_checked(bool checked) override { checked_ = checked; }
  bool is_checked() const override { return checked_; }
  bool set_accelerator(const std::optional<std::string>& accelerator) override {
    ++accelerator_calls;
    // Parsed the way the Linux menu parses, so an unreadable text leaves no accelerator.
    auto parsed = accelerator ? menu::translate_accelerator(*accelerator) : std::nullopt;
    // Keeps the original text, not its translation. An unreadable text clears the accelerator and
    // returns false, while passing none clears it and returns true.
    accelerator_ = parsed ? accelerator : std::nullopt;
    return !accelerator || parsed.has_value();
  }
  const std::optional<std::string>& accelerator() const { return accelerator_; }
  int accelerator_calls = 0;

 private:
  std::string id_;
  bool enabled_;
  bool checked_;
  std::optional<std::string> accelerator_;
};

class FakeWindow : public shell::Window {
 public:
  explicit FakeWindow(std::string label) : label_(std::move(label)) {}
  const std::string& label() const override { return label_; }
  void eval(const std::string& script) override { scripts.push_back(script); }
  void set_min_size(unsigned w, unsigned h) override { min_size = {w, h}; }
  // Only recorded: outer_size goes on reporting the size field, so a test that needs the new size
  // must set it.
  void set_size(unsigned w, unsigned h) override { resized = {w, h}; }
  std::optional<shell::PhysicalSize> outer_size() const override { return size; }
  std::optional<double> scale_factor() const override { return scale; }
  void set_title(const std::string&) override {}
  void show() override {}
  void focus() override {}
  void unminimize() override {}
  void close() override {}
  void destroy() override {}
  void set_always_on_top(bool) override {}
  void set_dark_theme(std::optional<bool>) override {}
  void start_dragging() override {}
  void print() override {}

  std::vector<std::string> scripts;
  std::optional<shell::PhysicalSize> min_size;
  std::optional<shell::PhysicalSize> resized;
  // Size and scale are optional so that a test can clear them and see how callers cope with an
  // unknown value.
  std::optional<shell::PhysicalSize> size = shell::PhysicalSize{1300, 800};
  std::optional<double> scale = 1.0;

 private:
  std::string label_;
};

class FakeDialogs : public shell::Dialogs {
 public:
  // An empty list, as when nothing was picked; unlike save, this answer cannot be set.
  std::vector<std::string> open(const std::string&, const shell::OpenDialogOptions&) override { return {}; }
  std::optional<std::string> save(const std::string&, const shell::SaveDialogOptions&) override { return save_answer; }
  bool message(const std::string&, const shell::MessageDialogOptions& o) override {
    // Keeps the options but not the message text.
    messages.push_back(o);
    return message_answer;
  }

  std::optional<std::string> save_answer;  // what the writer "picks" in the save dialog
  bool message_answer = false;
  std::vector<shell::MessageDialogOptions> messages;
};

class FakeBackend : public shell::Backend {
 public:
  // Returns success at once without calling the start-up callback, so a test must do any work that
  // depends on it.
  int run(shell::Application&, const std::function<std::string()>&, std::string&) override { return 0; }
  void quit() override {}
  shell::Window* create_window(const shell::WindowConfig& config, std::string&) override {
    created.push_back(config);
    // Creating a label again destroys the earlier window, and pointers to it become invalid.
    windows_[config.label] = std::make_unique<FakeWindow>(config.label);
    return windows_[config.label].get();
  }
  shell::Window* window(const std::string& label) override {
    auto it = windows_.find(label);
    return it == windows_.end() ? nullptr : it->second.get();
  }
  std::vector<std::string> window_labels() const override {
    std::vector<std::string> out;
    for (const auto& [label, w] : windows_) out.push_back(label);
    return out;
  }
  std::map<std::string, shell::MenuItemRef> install_menu_bar(const std::vector<shell::MenuItemSpec>& menus,
                                                             shell::MenuActivated on_activate, std::string&) override {
    activate = std::move(on_activate);
    specs = menus;
    std::map<std::string, shell::MenuItemRef> out;
    // A std::function with a name, because the lambda has to call itself for nested submenus.
    std::function<void(const std::vector<shell::MenuItemSpec>&)> walk = [&](const auto& list) {
      for (const auto& s : list) {
        if (s.kind == shell::MenuItemKind::Submenu) walk(s.children);
        // Submenus have been walked by now but get no item themselves, and other kinds are
        // skipped. Ids are not checked, so items with an empty id would share one entry.
        if (s.kind != shell::MenuItemKind::Normal && s.kind != shell::MenuItemKind::Check) continue;
        auto item = std::make_shared<FakeMenuItem>(s);
        // Both maps point to the same object: this one keeps the fake type, so tests can read
        // accelerator() and accelerator_calls. It is not cleared by a second install, whereas the
        // returned map holds only the current menus.
        items[s.id] = item;
        out[s.id] = item;
      }
    };
    walk(menus);
    return out;
  }
  shell::Dialogs& dialogs() override { return dialogs_; }
  bool open_external(const std::string& target, std::string& error) override {
    // Recorded before the outcome is decided, so failed attempts appear as well.
    opened.push_back(target);
    if (!open_error.empty()) error = open_error;
    // An empty open_error means success and leaves the caller's error text untouched.
    return open_error.empty();
  }
  bool reveal_in_folder(const std::string&, std::string&) override { return true; }

  shell::MenuActivated activate;
  std::vector<shell::MenuItemSpec> specs;
  std::map<std::string, std::shared_ptr<FakeMenuItem>> items;
  std::vector<std::string> opened;
  std::vector<shell::WindowConfig> created;
  // Set this to make open_external fail with that text.
  std::string open_error;

 private:
  // Private, so tests reach a window through window(label), which gives null for an unknown label.
  std::map<std::string, std::unique_ptr<FakeWindow>> windows_;
  FakeDialogs dialogs_;
};

// An application over the fake back end; the application owns the backend.
struct FakeApp {
  std::unique_ptr<shell::Application> app;
  FakeBackend* backend = nullptr;
};

inline FakeApp make_fake_app(shell::Builder builder, shell::Paths paths = {}) {
  auto backend = std::make_unique<FakeBackend>();
  FakeApp out;
  // The plain pointer is read before ownership moves to the application, and must not be used
  // after app is destroyed.
  out.backend = backend.get();
  shell::ShellConfig config;
  config.product_name = "Talewright";
  config.version = "1.10.10";
  // Only the label decides: "main" may call everything, any other window nothing.
  config.granted = [](const std::string& label, const std::string&) { return label == "main"; };
  out.app = builder.build(std::move(config), std::move(backend), std::move(paths));
  return out;
}

}  // namespace tw::testing

namespace tw::menu::testing {
using namespace tw::testing;
}  // namespace tw::menu::testing

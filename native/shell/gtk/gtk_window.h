/*
 * Declares the window object that ties a label to a GTK window, a box and a web view. The widgets
 * are created elsewhere and passed in, and the accessors hand them out to the rest of the GTK
 * code.
 */
#pragma once
// A GTK window holding one WebKit web view.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "shell/window.h"

namespace tw::shell::gtk {

class GtkShellWindow : public Window {
 public:
  // Stores the pointers without taking references.
  GtkShellWindow(const WindowConfig& config, GtkWidget* window, GtkWidget* box, WebKitWebView* view);
  // Leaves the widgets alone; destroy() is what takes the window down.
  ~GtkShellWindow() override = default;

  const std::string& label() const override { return label_; }
  void eval(const std::string& script) override;
  void set_min_size(unsigned width, unsigned height) override;
  void set_size(unsigned width, unsigned height) override;
  std::optional<PhysicalSize> outer_size() const override;
  std::optional<double> scale_factor() const override;
  void set_title(const std::string& title) override;
  void show() override;
  void focus() override;
  void unminimize() override;
  void close() override;
  void destroy() override;
  void set_always_on_top(bool on_top) override;
  void set_dark_theme(std::optional<bool> dark) override;
  void start_dragging() override;
  void print() override;

  GtkWidget* widget() const { return window_; }
  GtkWidget* box() const { return box_; }
  WebKitWebView* view() const { return view_; }
  // Public, so code outside the class can read and set it too.
  bool closing = false;  // set once the window is being destroyed

 private:
  std::string label_;
  GtkWidget* window_;
  GtkWidget* box_;
  WebKitWebView* view_;
};

}  // namespace tw::shell::gtk

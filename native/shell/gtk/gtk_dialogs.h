/*
 * Declares the GTK form of the dialogs interface, which keeps no state between calls beyond a
 * function that turns a window label into the parent window.
 */
#pragma once
#include <gtk/gtk.h>

#include <functional>

#include "shell/dialogs.h"

namespace tw::shell::gtk {

// Modal GTK dialogs over the window with the given label.
class GtkDialogs : public Dialogs {
 public:
  // The function is called for every dialog, so it must not be empty.
  explicit GtkDialogs(std::function<GtkWindow*(const std::string&)> parent_of) : parent_of_(std::move(parent_of)) {}
  std::vector<std::string> open(const std::string& window_label, const OpenDialogOptions& options) override;
  std::optional<std::string> save(const std::string& window_label, const SaveDialogOptions& options) override;
  bool message(const std::string& window_label, const MessageDialogOptions& options) override;

 private:
  std::function<GtkWindow*(const std::string&)> parent_of_;
};

}  // namespace tw::shell::gtk

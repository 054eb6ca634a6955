#pragma once
// GTK menu bar built from the program's menu specs.
#include <gtk/gtk.h>

#include <map>
#include <string>
#include <vector>

#include "shell/menu.h"

namespace tw::shell::gtk {

struct GtkMenuBar {
  GtkWidget* bar = nullptr;  // a GtkMenuBar, packed above the web view by the window
  std::map<std::string, MenuItemRef> items;
};

// Builds every menu; accelerators are attached to `accel_group` (added to the
// main window). Returns an empty bar and sets `error` on failure.
GtkMenuBar build_gtk_menu_bar(const std::vector<MenuItemSpec>& menus, MenuActivated on_activate,
                              GtkAccelGroup* accel_group, std::string& error);

}  // namespace tw::shell::gtk

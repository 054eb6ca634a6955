#pragma once
// The native menu's part of start-up.
#include <string>

#include "shell/application.h"

namespace tw::menu {
// Registers the menu-state objects and the shortcut state, in start-up order.
void manage_menu_states(shell::Builder& builder);
// The menu steps of the setup hook: shortcut file, menu bar, state objects,
// menu-event handler. Empty text on success.
std::string install_native_menu(shell::Application& app);
}  // namespace tw::menu

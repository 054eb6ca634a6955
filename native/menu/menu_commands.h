#pragma once
#include "app/command_table.h"

namespace tw::menu {
// Menu-state and window commands.
void add_menu_state_commands(app::CommandTable& table);
// get_shortcuts, save_shortcuts, reset_shortcuts, claim_page_keys, suspend_shortcuts.
void add_shortcut_commands(app::CommandTable& table);
}  // namespace tw::menu

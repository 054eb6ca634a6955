// The full table of the program's commands, in the order the page knows them.
#include "app/command_table.h"
#include "menu/menu_commands.h"
#include "safety/safety_commands.h"

namespace tw::app {

CommandTable build_command_table() {
  CommandTable table;
  menu::add_menu_state_commands(table);       // set_planner_menu_active … open_file_with_default_app
  safety::add_project_file_commands(table);   // save_file_atomic … delete_project_backups
  menu::add_shortcut_commands(table);         // get/save/reset_shortcuts, claim_page_keys, suspend_shortcuts
  safety::add_release_notice_command(table);  // verify_release_notice
  return table;
}

}  // namespace tw::app

#pragma once
#include "app/command_table.h"

namespace tw::safety {
// save_file_atomic, the lock commands and the backup commands.
void add_project_file_commands(app::CommandTable& table);
// verify_release_notice.
void add_release_notice_command(app::CommandTable& table);
}  // namespace tw::safety

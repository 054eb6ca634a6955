#pragma once
// shortcuts.json on disk: read once at start-up, written whole by a save,
// removed by a reset.
#include <string>

#include "menu/shortcuts_config.h"

namespace tw::menu {

// "<config_dir>/shortcuts.json", or the bare name when the directory is unknown.
std::string shortcut_file_path(const std::string& config_dir);

// The record in force at start: the file's record after migration, or the
// defaults when the file is missing, unreadable, unparsable or too old. Never
// writes the file.
ShortcutsConfig load_shortcut_file(const std::string& path);

// Creates missing parent folders and replaces the file's content in one step
// (temporary file beside it, then rename), so a failure leaves the old file as
// it was. Returns the system's error text, empty on success.
std::string write_shortcut_file(const std::string& path, const ShortcutsConfig& config);

// Removes the file when it exists; failures are ignored.
void remove_shortcut_file(const std::string& path);

}  // namespace tw::menu

#pragma once
#include <map>
#include <string>

#include "menu/shortcuts_config.h"
#include "shell/menu.h"

namespace tw::menu {
// Re-accelerates the items of `items` from `config`, in binding order. A null
// or unreadable text leaves the item without an accelerator; absent items are skipped.
void apply_shortcuts(const std::map<std::string, shell::MenuItemRef>& items, const ShortcutsConfig& config);
}  // namespace tw::menu

#pragma once
#include <map>
#include <string>
#include <vector>

#include "menu/linux_accelerator.h"
#include "menu/shortcuts_config.h"
#include "shell/menu.h"

namespace tw::menu {
// Re-accelerates the items of `items` from `config`, in binding order. A null
// or unreadable text leaves the item without an accelerator, and so does a key in
// `claimed` (the page's for now); absent items are skipped.
void apply_shortcuts(const std::map<std::string, shell::MenuItemRef>& items, const ShortcutsConfig& config,
                     const std::vector<LinuxAccelerator>& claimed = {});
}  // namespace tw::menu

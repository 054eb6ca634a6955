#pragma once
// The native menu bar as data: every item's id, label, kind, initial state and
// accelerator, and the id lists the menu-state objects hold.
#include <array>
#include <string_view>
#include <vector>

#include "menu/shortcuts_config.h"
#include "shell/menu.h"

namespace tw::menu {

// A configurable accelerator: the record field and the item it drives, in application order.
struct ShortcutBinding {
  std::string_view field;
  std::string_view item_id;
};
extern const std::array<ShortcutBinding, 35> kShortcutBindings;

// Items with an accelerator that no configuration changes.
struct FixedAccelerator {
  std::string_view item_id;
  std::string_view accelerator;
};
extern const std::array<FixedAccelerator, 5> kFixedAccelerators;

// Id lists in the order the state objects hold them.
extern const std::array<std::string_view, 80> kPlannerOnlyIds;
extern const std::array<std::string_view, 6> kCardViewIds;
extern const std::array<std::string_view, 1> kChapterViewIds;
extern const std::array<std::string_view, 6> kAutosaveIds;
extern const std::array<std::string_view, 3> kThemeIds;
extern const std::array<std::string_view, 4> kBackupIds;

bool is_planner_only(std::string_view id);

// The eleven top-level menus, with the configured accelerators taken from `config`.
std::vector<shell::MenuItemSpec> build_menu_specs(const ShortcutsConfig& config);

}  // namespace tw::menu

#pragma once
// Shared state objects that hold menu-item handles, registered once at start-up.
// Each has its own lock; no code path holds two at once.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "menu/linux_accelerator.h"
#include "menu/shortcuts_config.h"
#include "shell/menu.h"

namespace tw::menu {

// The planner-only items and whether the planner page is mounted.
struct PlannerMenuState {
  std::mutex mutex;
  std::vector<shell::MenuItemRef> items;
  std::atomic<bool> active{false};  // written before the item lock is taken; main thread only
};

// Check items that the page keeps as one radio group (or, for the arc band, one mark).
struct CheckGroup {
  std::mutex mutex;
  std::vector<shell::MenuItemRef> items;
};

struct CardViewMenu : CheckGroup {};
struct AutosaveMenu : CheckGroup {};
struct BackupMenu : CheckGroup {};
struct ThemeMenu : CheckGroup {};
struct ChapterViewMenu : CheckGroup {};

struct ShortcutsState {
  std::mutex items_mutex;
  std::map<std::string, shell::MenuItemRef> items;  // the 35 items with a configured accelerator
  bool suspended = false;  // under items_mutex: the editor is recording, the items carry no accelerator
  std::mutex config_mutex;
  ShortcutsConfig config = ShortcutsConfig::defaults();
  // Keys the page takes for itself for now (the beat writer's, while it has focus): menu items
  // bound to them keep working from the menu but lose the accelerator. Under config_mutex.
  std::vector<LinuxAccelerator> claimed;
  std::mutex path_mutex;
  std::string path;  // shortcuts.json, fixed at start-up
};

}  // namespace tw::menu

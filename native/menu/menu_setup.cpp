/*
 * Connects the native menu to the running application. At start-up it loads the shortcut record,
 * builds the menu bar from it and files the returned item handles into the shared state objects,
 * so that later commands can change those items. From then on each chosen item passes through one
 * handler, which either sends an event to the main page or opens a web address. The state objects
 * have to be registered before the install step, which looks them up and fills each under its own
 * lock.
 */
#include "menu/menu_setup.h"

#include "build_settings.h"
#include "menu/menu_events.h"
#include "menu/menu_model.h"
#include "menu/menu_states.h"
#include "menu/shortcut_file.h"

namespace tw::menu {

using shell::Application;
using shell::MenuItemRef;

namespace {

// Forwards one chosen item to the main page, or opens the maker's site for the two web-site items.
void handle_menu_event(Application& app, const std::string& id) {
  shell::Window* main = app.window("main");
  if (!main) return;
  // The planner flag goes into the lookup, so what an id leads to can depend on whether the
  // planner page is mounted at that moment.
  const bool planner_active = app.state<PlannerMenuState>().active.load(std::memory_order_relaxed);
  const auto action = menu_action(id, planner_active);
  if (!action) return;  // not ours
  // An action with an empty event name is a web-site item: it goes to the backend and nothing is
  // sent to the page.
  if (action->event.empty()) {
    const std::string url = maker_site_url(settings::kMakerDomain, action->site_path);
    std::string error;
    if (!url.empty()) app.backend().open_external(url, error);  // a failure has no further effect
    return;
  }
  main->eval(event_script(*action));  // fire and forget
}

// Appends handles in the order of `ids` and stops at the first id the menu bar did not return.
// Handles appended before that stay in `out`.
template <std::size_t N>
std::string collect(const std::map<std::string, MenuItemRef>& built, const std::array<std::string_view, N>& ids,
                    std::vector<MenuItemRef>& out) {
  for (auto id : ids) {
    auto it = built.find(std::string(id));
    if (it == built.end()) return "menu item " + std::string(id) + " was not created";
    out.push_back(it->second);
  }
  return {};
}

template <class Group, std::size_t N>
std::string fill(Application& app, const std::map<std::string, MenuItemRef>& built,
                 const std::array<std::string_view, N>& ids) {
  auto& group = app.state<Group>();
  std::lock_guard lock(group.mutex);
  return collect(built, ids, group.items);
}

}  // namespace

void manage_menu_states(shell::Builder& builder) {
  builder.manage(std::make_unique<PlannerMenuState>())
      .manage(std::make_unique<CardViewMenu>())
      .manage(std::make_unique<AutosaveMenu>())
      .manage(std::make_unique<BackupMenu>())
      .manage(std::make_unique<ThemeMenu>())
      .manage(std::make_unique<ChapterViewMenu>())
      .manage(std::make_unique<ShortcutsState>());
}

std::string install_native_menu(Application& app) {
  auto& shortcuts = app.state<ShortcutsState>();
  const std::string path = shortcut_file_path(app.paths().config_dir);
  const ShortcutsConfig config = load_shortcut_file(path);
  {
    // Each lock sits in its own block so that it is released before the next one is taken.
    std::lock_guard lock(shortcuts.path_mutex);
    shortcuts.path = path;
  }
  {
    std::lock_guard lock(shortcuts.config_mutex);
    shortcuts.config = config;
  }

  // An accelerator the platform cannot read leaves its item without one; it never stops the start.
  std::string error;
  // The handler keeps a reference to `app`, so the application must outlive the menu bar.
  const auto built = app.backend().install_menu_bar(
      build_menu_specs(config), [&app](const std::string& id) { handle_menu_event(app, id); }, error);
  if (!error.empty()) return error;

  std::string missing;
  {
    auto& planner = app.state<PlannerMenuState>();
    std::lock_guard lock(planner.mutex);
    missing = collect(built, kPlannerOnlyIds, planner.items);
  }
  // The first missing id ends the filling: later groups stay empty and that id is the one
  // reported.
  if (missing.empty()) missing = fill<CardViewMenu>(app, built, kCardViewIds);
  if (missing.empty()) missing = fill<ChapterViewMenu>(app, built, kChapterViewIds);
  if (missing.empty()) missing = fill<AutosaveMenu>(app, built, kAutosaveIds);
  if (missing.empty()) missing = fill<ThemeMenu>(app, built, kThemeIds);
  if (missing.empty()) missing = fill<BackupMenu>(app, built, kBackupIds);
  if (!missing.empty()) return missing;

  std::lock_guard lock(shortcuts.items_mutex);
  for (const auto& b : kShortcutBindings) {
    auto it = built.find(std::string(b.item_id));
    if (it == built.end()) return "menu item " + std::string(b.item_id) + " was not created";
    // Keyed by item id, which is how apply_shortcuts finds an item again. The specs were built
    // from the same record, so no accelerator is set here.
    shortcuts.items[it->first] = it->second;
  }
  return {};
}

}  // namespace tw::menu

// get_shortcuts, save_shortcuts and reset_shortcuts, and re-accelerating the menu.
#include "menu/menu_commands.h"
#include "menu/menu_model.h"
#include "menu/menu_states.h"
#include "menu/shortcut_apply.h"
#include "menu/shortcut_file.h"

namespace tw::menu {

using app::ArgType;
using shell::Application;
using shell::CommandCall;
using shell::CommandOutcome;

void apply_shortcuts(const std::map<std::string, shell::MenuItemRef>& items, const ShortcutsConfig& config) {
  for (const auto& b : kShortcutBindings) {
    auto it = items.find(std::string(b.item_id));
    if (it == items.end()) continue;
    it->second->set_accelerator(*config.field(b.field));  // false: unreadable text, the item has none
  }
}

namespace {

// While suspended the record still changes; the menu takes it when recording ends.
void apply_to_menu(ShortcutsState& state, const ShortcutsConfig& config) {
  std::lock_guard lock(state.items_mutex);
  if (!state.suspended) apply_shortcuts(state.items, config);
}

ShortcutsConfig current_record(ShortcutsState& state) {
  std::lock_guard lock(state.config_mutex);
  return state.config;
}

std::string current_path(ShortcutsState& state) {
  std::lock_guard lock(state.path_mutex);
  return state.path;
}

void replace_record(ShortcutsState& state, const ShortcutsConfig& config) {
  std::lock_guard lock(state.config_mutex);
  state.config = config;
}

}  // namespace

void add_shortcut_commands(app::CommandTable& table) {
  table.add({"get_shortcuts", {}, app::kMainOnly, [](Application& app, const CommandCall&) {
               auto& state = app.state<ShortcutsState>();
               std::lock_guard lock(state.config_mutex);
               return CommandOutcome::success(shortcuts_to_json(state.config));
             }});
  table.add(
      {"save_shortcuts", {{"config", ArgType::Any}}, app::kMainOnly, [](Application& app, const CommandCall& call) {
         const ShortcutsRead read = read_shortcuts(call.args["config"]);
         if (!read.config)
           return CommandOutcome::failure("invalid args `config` for command `save_shortcuts`: " + read.error);
         auto& state = app.state<ShortcutsState>();
         // The menu follows only a record that reached the file, so a failed
         // write leaves menu, record and file as they were.
         if (auto error = write_shortcut_file(current_path(state), *read.config); !error.empty())
           return CommandOutcome::failure(error);
         apply_to_menu(state, *read.config);
         replace_record(state, *read.config);
         return CommandOutcome::success();
       }});
  table.add({"reset_shortcuts", {}, app::kMainOnly, [](Application& app, const CommandCall&) {
               auto& state = app.state<ShortcutsState>();
               const ShortcutsConfig defaults = ShortcutsConfig::defaults();
               apply_to_menu(state, defaults);
               remove_shortcut_file(current_path(state));
               replace_record(state, defaults);
               return CommandOutcome::success(shortcuts_to_json(defaults));
             }});
  // The menu takes its accelerators before the page sees a key, so while the shortcut editor
  // records, the configured items let go of theirs; the current record comes back afterwards.
  table.add({"suspend_shortcuts",
             {{"suspended", ArgType::Bool}},
             app::kMainOnly,
             [](Application& app, const CommandCall& call) {
               auto& state = app.state<ShortcutsState>();
               const bool suspended = call.args["suspended"].get<bool>();
               const ShortcutsConfig config = current_record(state);
               std::lock_guard lock(state.items_mutex);
               state.suspended = suspended;
               if (suspended) {
                 for (auto& [id, item] : state.items) item->set_accelerator(std::nullopt);
               } else {
                 apply_shortcuts(state.items, config);
               }
               return CommandOutcome::success();
             }});
}

}  // namespace tw::menu
